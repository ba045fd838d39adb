#!/usr/bin/env bash
# Clean Debian chroots, made with mmdebstrap from the Debian entries of this machine's own apt sources and
# thrown away after use, for what a Debian archive does with the source package:
#   debian-chroot.sh build OUTDIR DSC            builds it where only build-essential and its Build-Depends are
#                                                installed, as an ordinary user and without network, tests
#                                                included; the packages, .buildinfo, .changes and build.log
#                                                land in OUTDIR
#   debian-chroot.sh reprotest OUTDIR DSC        builds it twice with reprotest, varying the build path, time,
#                                                user, umask, locale, time zone, host name, kernel version,
#                                                CPU count and file order, and compares the packages; its
#                                                report (diffoscope's where they differ) lands in OUTDIR
#   debian-chroot.sh autopkgtest OUTDIR CHANGES  installs the built packages in a minimal system and runs
#                                                their autopkgtests (the null runner, inside the chroot)
#   debian-chroot.sh sources                     prints the apt entries the chroots use
# Downloaded packages are kept in ~/.cache/kazetori/debian-archives, so only the first run fetches them all.
# Needs root: mmdebstrap's root mode mounts inside the chroot, and the hooks make device nodes and namespaces.
set -euo pipefail
say() { echo "debian-chroot: $*" >&2; }
fail() { say "$*"; exit 1; }
usage() { sed -n '2,/^set -e/p' "$0" | sed -e '/^set -e/d' -e 's/^# \{0,1\}//' >&2; exit 2; }

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || fail "/etc/os-release names no release (VERSION_CODENAME)"

# The machine's apt entries for Debian's own archive, one `deb URI SUITE COMPONENTS` line each. Other
# archives configured beside it (a vendor's, a language's) are left out, known by what Debian's are: a suite
# of this release (bookworm, bookworm-updates, bookworm-security …), only Debian's components, and, where an
# entry names its key, Debian's archive keyring.
debian_sources() {
    local main_list=/etc/apt/sources.list parts_dir=/etc/apt/sources.list.d f
    eval "$(apt-config shell main_list Dir::Etc::SourceList/f parts_dir Dir::Etc::SourceParts/d)"
    {
        for f in "$main_list" "${parts_dir%/}"/*.list; do
            [ -f "$f" ] || continue
            # deb [options] URI SUITE COMPONENT…
            awk '{ sub(/^[[:space:]]+/, "") }
                 !/^deb[[:space:]]/ { next }
                 { sub(/^deb[[:space:]]+/, ""); options = ""
                   if (substr($0, 1, 1) == "[") {
                       end = index($0, "]"); options = substr($0, 2, end - 2); $0 = substr($0, end + 1)
                   }
                   sub(/#.*/, ""); key = ""
                   n = split(options, option, /[[:space:]]+/)
                   for (i = 1; i <= n; i++) if (option[i] ~ /^signed-by=/) key = substr(option[i], 11)
                   components = $3; for (i = 4; i <= NF; i++) components = components " " $i
                   print $1 "\t" $2 "\t" components "\t" key }' "$f"
        done
        for f in "${parts_dir%/}"/*.sources; do
            [ -f "$f" ] || continue
            # Stanzas of fields; a field goes on over lines that start with a space (a whole key, say).
            awk 'BEGIN { RS = "" }
                 { n = split($0, line, "\n"); delete field; name = ""
                   for (i = 1; i <= n; i++) {
                       if (line[i] ~ /^#/) continue
                       if (line[i] ~ /^[[:space:]]/) { field[name] = field[name] "\n" line[i]; continue }
                       name = tolower(substr(line[i], 1, index(line[i], ":") - 1))
                       field[name] = substr(line[i], index(line[i], ":") + 1)
                   }
                   if (tolower(field["enabled"]) ~ /no/ || field["types"] !~ /(^|[[:space:]])deb([[:space:]]|$)/) next
                   key = field["signed-by"]; gsub(/^[[:space:]]+|[[:space:]]+$/, "", key)
                   if (key ~ /\n/) key = "(a key written out in the entry)"
                   components = field["components"]; gsub(/^[[:space:]]+|[[:space:]]+$/, "", components)
                   gsub(/[[:space:]]+/, " ", components)
                   nu = split(field["uris"], uri, /[[:space:]]+/); ns = split(field["suites"], suite, /[[:space:]]+/)
                   for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++)
                       if (uri[u] != "" && suite[s] != "") print uri[u] "\t" suite[s] "\t" components "\t" key }' "$f"
        done
    } | awk -F '\t' -v codename="$codename" '
        $2 !~ "^" codename "(-[a-z]+)?$" { next }
        { n = split($3, component, " "); ok = n > 0
          for (i = 1; i <= n; i++) if (component[i] !~ /^(main|contrib|non-free|non-free-firmware)$/) ok = 0 }
        !ok { next }
        $4 != "" && $4 !~ /(^|\/)debian-archive-[^\/]*$/ { next }
        !seen[$1 " " $2]++ { print "deb " $1 " " $2 " " $3 }'
}

sources_list=""
make_sources_list() {
    sources_list=$(debian_sources)
    [ -n "$sources_list" ] || fail "this machine's apt sources name no entry of Debian's archive for $codename"
}

can_make_chroots() {
    [ "$(id -u)" -eq 0 ] || fail "making a chroot needs root (mmdebstrap's root mode); run the make target with sudo"
    command -v mmdebstrap >/dev/null || fail "mmdebstrap is missing; run scripts/install-deps.sh --package-checks"
}

# mmdebstrap run with hooks; the chroot lives only as long as the run. Packages are taken from and added to
# the cache.
run_mmdebstrap() {
    local variant=$1
    shift
    local cache=${KAZETORI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kazetori}/debian-archives
    mkdir -p "$cache"
    local sources
    sources=$(mktemp)
    printf '%s\n' "$sources_list" >"$sources"
    local status=0
    mmdebstrap --mode=root --variant="$variant" --format=null --skip=essential/unlink \
        --setup-hook='mkdir -p "$1/var/cache/apt/archives"' \
        --setup-hook="sync-in $cache /var/cache/apt/archives" \
        "$@" \
        --customize-hook="sync-out /var/cache/apt/archives $cache" \
        "$codename" /dev/null "$sources" || status=$?
    rm -f "$sources"
    return $status
}

# Copies the source package DSC (with the files it lists) into STAGE, the folder the hooks copy in from.
stage_source() {
    local dsc=$1 stage=$2 dir file
    [ -f "$dsc" ] || fail "no source package $dsc"
    dir=$(dirname "$dsc")
    mkdir -p "$stage/source"
    cp "$dsc" "$stage/source/"
    for file in $(awk '/^Files:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $3 }' "$dsc"); do
        cp "$dir/$file" "$stage/source/" || fail "$dsc lists $file, which is not beside it"
    done
}

# The outcome of the work inside, which the hooks write rather than fail on, so the log still comes out.
finish() {
    local out=$1 what=$2
    local status
    status=$(cat "$out/status" 2>/dev/null || echo "unknown")
    rm -f "$out/status"
    if [ "$status" != 0 ]; then
        [ -f "$out/$what.log" ] && tail -n 60 "$out/$what.log" >&2
        fail "$what failed in the chroot (status $status); the whole log is $out/$what.log"
    fi
}

command=${1:-}
case $command in
    sources)
        make_sources_list
        printf '%s\n' "$sources_list"
        ;;
    build | reprotest)
        out=${2:-}
        dsc=${3:-}
        [ -n "$out" ] && [ -n "$dsc" ] || usage
        can_make_chroots
        make_sources_list
        stage=$(mktemp -d)
        trap 'rm -rf "$stage"' EXIT
        stage_source "$dsc" "$stage"
        dsc_name=$(basename "$dsc")
        rm -rf "$out"
        mkdir -p "$out"
        out=$(cd "$out" && pwd)
        # nocheck leaves the tests unbuilt and unrun, and their tools uninstalled: the nocheck build profile.
        profiles=()
        build_profiles=${DEB_BUILD_PROFILES:-}
        case " ${DEB_BUILD_OPTIONS:-} " in *" nocheck "*)
            profiles=(-P nocheck)
            build_profiles=nocheck
            ;;
        esac
        # An ordinary user builds, as a build daemon's does; the source is unpacked as that user.
        hooks=(
            --customize-hook='mkdir -p "$1/srv/build"'
            --customize-hook="copy-in source /srv/build"
            --customize-hook='chroot "$1" useradd --create-home --user-group builder'
            --customize-hook='chroot "$1" chown -R builder:builder /srv/build'
            --customize-hook="chroot \"\$1\" runuser -u builder -- sh -c 'cd /srv/build/source && dpkg-source -x $dsc_name ../tree'"
            --customize-hook="chroot \"\$1\" apt-get build-dep --yes --no-install-recommends ${profiles[*]} /srv/build/tree"
            --customize-hook='mkdir -p "$1/srv/out"'
        )
        if [ "$command" = build ]; then
            say "building $dsc_name in a clean $codename chroot"
            # No network, as on Debian's build daemons: the build must not need one.
            inside="cd /srv/build/tree && dpkg-buildpackage -us -uc -b"
            hooks+=(
                --customize-hook="{ unshare --net chroot \"\$1\" runuser -u builder -- env -i PATH=/usr/bin:/bin HOME=/home/builder LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS='${DEB_BUILD_OPTIONS:-}' DEB_BUILD_PROFILES='$build_profiles' sh -c '$inside' >\"\$1/srv/out/build.log\" 2>&1; echo \$? >\"\$1/srv/out/status\"; }"
                --customize-hook='for f in "$1"/srv/build/*.deb "$1"/srv/build/*.buildinfo "$1"/srv/build/*.changes; do [ ! -e "$f" ] || cp "$f" "$1/srv/out/"; done'
            )
            log=build
        else
            say "building $dsc_name twice with reprotest in a clean $codename chroot"
            # reprotest's own tools: faketime for the time, disorderfs for the file order (FUSE), sudo for
            # the second user, the locales it switches to; diffoscope to show a difference.
            # reprotest runs the first build at the source's time (faketime) and would run the second now or
            # months ahead, by chance: it is always months ahead here.
            variations="+all,user_group.available+=builder:builder,domain_host.use_sudo=1,time.faketimes+=+400days+7hours+13minutes"
            inside="reprotest --verbosity=1 --store-dir=/srv/out/reprotest --vary='$variations' --min-cpus=1 /srv/build/source/$dsc_name -- null"
            # reprotest runs its commands with `sudo -h localhost`, which sudo accepts only where the host's
            # name, and the one reprotest gives the second build, stand for the same address as localhost.
            hooks+=(
                --include=reprotest,diffoscope-minimal,faketime,disorderfs,fuse3,sudo,locales-all
                --customize-hook='test -c "$1/dev/fuse" || mknod -m 666 "$1/dev/fuse" c 10 229'
                --customize-hook='test -e "$1/etc/mtab" || ln -s ../proc/self/mounts "$1/etc/mtab"'
                --customize-hook='printf "127.0.0.1\tlocalhost kazetori-build reprotest-capture-hostname\n" >"$1/etc/hosts"'
                --customize-hook="{ unshare --net --uts sh -c 'hostname kazetori-build && exec chroot \"\$1\" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS=\"\$2\" sh -c \"\$3\"' sh \"\$1\" '${DEB_BUILD_OPTIONS:-}' \"$inside\" >\"\$1/srv/out/reprotest.log\" 2>&1; echo \$? >\"\$1/srv/out/status\"; }"
            )
            # A build stopped half-way can leave its disorderfs mounted, which would keep the chroot from being
            # removed.
            hooks+=(--customize-hook='grep -o " $1/[^ ]* fuse[.a-z]* " /proc/mounts | while read -r dir _; do umount "$dir"; done; true')
            log=reprotest
        fi
        hooks+=(--customize-hook="sync-out /srv/out $out")
        (cd "$stage" && run_mmdebstrap buildd "${hooks[@]}") || fail "mmdebstrap failed"
        finish "$out" "$log"
        if [ "$command" = build ]; then
            ls "$out"/*.deb >/dev/null 2>&1 || fail "the build succeeded but left no package in $out"
        fi
        say "done in $((SECONDS / 60)) min $((SECONDS % 60)) s: $(cd "$out" && echo *)"
        ;;
    autopkgtest)
        out=${2:-}
        changes=${3:-}
        [ -n "$out" ] && [ -n "$changes" ] || usage
        [ -f "$changes" ] || fail "no $changes"
        can_make_chroots
        make_sources_list
        stage=$(mktemp -d)
        trap 'rm -rf "$stage"' EXIT
        mkdir "$stage/source"
        dir=$(dirname "$changes")
        cp "$changes" "$stage/source/"
        for file in $(awk '/^Files:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $5 }' "$changes"); do
            cp "$dir/$file" "$stage/source/" || fail "$changes lists $file, which is not beside it"
        done
        rm -rf "$out"
        mkdir -p "$out"
        out=$(cd "$out" && pwd)
        changes_name=$(basename "$changes")
        say "running the autopkgtests of $changes_name in a minimal $codename chroot"
        # The tests run as an ordinary user, as the program does on a desktop.
        inside="autopkgtest --user=tester --output-dir /srv/out/autopkgtest /srv/test/source/$changes_name -- null"
        hooks=(
            --include=autopkgtest
            --customize-hook='chroot "$1" useradd --create-home --user-group tester'
            --customize-hook='mkdir -p "$1/srv/test" "$1/srv/out"'
            --customize-hook="copy-in source /srv/test"
            --customize-hook="{ chroot \"\$1\" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 sh -c '$inside' >\"\$1/srv/out/autopkgtest.log\" 2>&1; echo \$? >\"\$1/srv/out/status\"; }"
            --customize-hook="sync-out /srv/out $out"
        )
        (cd "$stage" && run_mmdebstrap minbase "${hooks[@]}") || fail "mmdebstrap failed"
        finish "$out" autopkgtest
        cat "$out/autopkgtest/summary" >&2
        say "done in $((SECONDS / 60)) min $((SECONDS % 60)) s"
        ;;
    *) usage ;;
esac

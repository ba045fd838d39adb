#!/usr/bin/env python3
# Packs a folder into a zip whose bytes depend on nothing but its files' names and contents and the one time
# given: entries in name order, each dated with that time, with plain MS-DOS attributes and no extra fields
# (no owner, no Unix permissions, no access or change times of the build machine).
#   make_zip.py OUTPUT.zip FOLDER SOURCE_DATE_EPOCH
import os
import sys
import time
import zipfile

# The earliest time a zip entry can hold.
DOS_EPOCH = 315532800

# MS-DOS attributes, which is all Windows' own unpacker reads.
DIRECTORY = 0x10
ARCHIVE = 0x20


def entries(folder):
    parent = os.path.dirname(os.path.abspath(folder))
    for path, _, files in os.walk(folder):
        relative = os.path.relpath(path, parent).replace(os.sep, "/")
        yield relative + "/", None
        for name in files:
            yield relative + "/" + name, os.path.join(path, name)


def main():
    output, folder, epoch = sys.argv[1], sys.argv[2], int(sys.argv[3])
    date_time = time.gmtime(max(epoch, DOS_EPOCH))[:6]
    partial = output + ".partial"
    with zipfile.ZipFile(partial, "w") as archive:
        for name, path in sorted(entries(folder)):
            info = zipfile.ZipInfo(name, date_time)
            info.create_system = 0
            if path is None:
                info.external_attr = DIRECTORY
                archive.writestr(info, b"")
            else:
                info.external_attr = ARCHIVE
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(path, "rb") as file:
                    archive.writestr(info, file.read(), compresslevel=9)
    os.replace(partial, output)


if __name__ == "__main__":
    main()

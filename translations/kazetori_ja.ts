<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: kazetori [--help | --version]

カゼトリ (kazetori) opens a single Japanese window of tips for motorboat racing. It reads no files and
takes no options besides these two:

  -h, --help     print this help and exit
  -v, --version  print the version and exit
</source>
        <translation>使用法: kazetori [--help | --version]

カゼトリ (kazetori) は、ボートレース（競艇）の予想を表示するウィンドウを
一つ開きます。ファイルは読み込まず、オプションは次の二つだけです。

  -h, --help     この使い方を表示して終了する
  -v, --version  バージョン情報を表示して終了する
</translation>
    </message>
    <message>
        <source>kazetori: write error on standard output: %1</source>
        <translation>kazetori: 標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>kazetori: unknown argument &apos;%1&apos; (it takes only --help or --version)</source>
        <translation>kazetori: 引数 &apos;%1&apos; は使えません (指定できるのは --help か --version だけです)</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1; run it in a desktop session, or use xvfb-run kazetori for a virtual one</source>
        <extracomment>%1 is one of the lines that say why no display opened.</extracomment>
        <translation>%1。デスクトップのセッションで起動するか、xvfb-run kazetori で仮想ディスプレイ上で起動してください</translation>
    </message>
    <message>
        <source>%1; install the Debian package %2</source>
        <extracomment>%1 says what is missing; %2 is the name of a Debian package, as apt-get takes it.</extracomment>
        <translation>%1。Debian のパッケージ %2 をインストールしてください</translation>
    </message>
    <message>
        <source>kazetori: cannot open a display: the Qt platform &quot;%1&quot; (named by QT_QPA_PLATFORM) is not installed</source>
        <translation>kazetori: ディスプレイを開けません: QT_QPA_PLATFORM で指定された Qt のプラットフォーム &quot;%1&quot; がインストールされていません</translation>
    </message>
    <message>
        <source>kazetori: cannot open a display: the Qt platform &quot;%1&quot; is not installed</source>
        <translation>kazetori: ディスプレイを開けません: Qt のプラットフォーム &quot;%1&quot; がインストールされていません</translation>
    </message>
    <message>
        <source>%1; unset QT_QPA_PLATFORM to let Qt choose</source>
        <extracomment>%1 says that the platform QT_QPA_PLATFORM names is missing.</extracomment>
        <translation>%1。QT_QPA_PLATFORM を解除すれば Qt が自動で選びます</translation>
    </message>
    <message>
        <source>kazetori: cannot open a display: DISPLAY is not set</source>
        <translation>kazetori: ディスプレイを開けません: DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>kazetori: cannot open the display &quot;%1&quot;</source>
        <translation>kazetori: ディスプレイ &quot;%1&quot; を開けません</translation>
    </message>
    <message>
        <source>kazetori: cannot open the display &quot;%1&quot; (%2)</source>
        <extracomment>%2 is the X server&apos;s reason for refusing, in its own words.</extracomment>
        <translation>kazetori: ディスプレイ &quot;%1&quot; を開けません (%2)</translation>
    </message>
    <message>
        <source>kazetori: cannot open a Wayland display: XDG_RUNTIME_DIR is not set</source>
        <translation>kazetori: Wayland のディスプレイを開けません: XDG_RUNTIME_DIR が設定されていません</translation>
    </message>
    <message>
        <source>kazetori: cannot open the Wayland display &quot;%1&quot;</source>
        <translation>kazetori: Wayland のディスプレイ &quot;%1&quot; を開けません</translation>
    </message>
    <message>
        <source>kazetori: cannot open a display: QT_QPA_PLATFORM names no Qt platform</source>
        <translation>kazetori: ディスプレイを開けません: QT_QPA_PLATFORM に Qt のプラットフォームが指定されていません</translation>
    </message>
</context>
<context>
    <name>EraDate</name>
    <message>
        <source>kazetori: ICU&apos;s Japanese calendar is not available, so the date shows the Western year instead of the era</source>
        <translation>kazetori: ICU の和暦が使えないため、日付を元号ではなく西暦で表示します</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>kazetori: font %1 (for %2) is not installed; install the Debian package %3</source>
        <extracomment>%1 is the font to install, %2 the face of the window it stands in for, %3 its Debian package.</extracomment>
        <translation>kazetori: %2 の代わりに使うフォント %1 がインストールされていません。Debian のパッケージ %3 をインストールしてください</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>kazetori: Qt&apos;s Japanese texts (qtbase_ja.qm) are not installed, so its buttons read in English; install the Debian package qt6-translations-l10n</source>
        <translation>kazetori: Qt の日本語訳 (qtbase_ja.qm) がインストールされていないため、ボタンが英語で表示されます。Debian のパッケージ qt6-translations-l10n をインストールしてください</translation>
    </message>
</context>
</TS>

; The installer of kazetori.exe: for the user who runs it, without administrator rights, into
; %LOCALAPPDATA%\Programs\kazetori, with a Start-menu entry and an entry in Apps & features whose uninstaller
; removes every file it installed. The build (packaging/CMakeLists.txt) passes the paths and the version with /D
; and writes files.nsh, the list of files to install and to remove.
; A 64-bit installer for the 64-bit program: it runs wherever the program can, and under a Wine without
; 32-bit support. Its texts are plain Japanese where NSIS's own put a space after the program's name or use
; half-width kana.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\kazetori"

Name "${DISPLAY_NAME}"
OutFile "${OUTFILE}"
; The program and its version, not the installer's maker, in the footer of every page.
BrandingText "${DISPLAY_NAME} ${VERSION}"
InstallDir "$LOCALAPPDATA\Programs\kazetori"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1041 "ProductName" "${DISPLAY_NAME}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileDescription" "${DISPLAY_NAME} セットアップ"
VIAddVersionKey /LANG=1041 "CompanyName" "kazetori"
VIAddVersionKey /LANG=1041 "LegalCopyright" "© 2026 the kazetori developers (MIT)"

!define DESKTOP_SHORTCUT "$DESKTOP\${DISPLAY_NAME}.lnk"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

!define MUI_PAGE_HEADER_SUBTEXT "${DISPLAY_NAME}をインストールするフォルダーを選んでください。"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "インストール先のフォルダー"
!define MUI_DIRECTORYPAGE_TEXT_TOP "${DISPLAY_NAME}を次のフォルダーにインストールします。別のフォルダーにするには、[参照] を押して選んでください。 $_CLICK"
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_HEADER_SUBTEXT "${DISPLAY_NAME}をインストールしています。しばらくお待ちください。"
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "${DISPLAY_NAME}のセットアップが完了しました"
!define MUI_FINISHPAGE_TEXT "${DISPLAY_NAME}をこのコンピューターにインストールしました。$\r$\n$\r$\n[完了] を押すとセットアップを閉じます。"
!define MUI_FINISHPAGE_RUN "$INSTDIR\kazetori.exe"
!define MUI_FINISHPAGE_RUN_TEXT "${DISPLAY_NAME}を起動する(&R)"
; The finish page's second box, ticked unless the user unticks it, makes the desktop shortcut punters expect.
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_TEXT "デスクトップにショートカットを作る(&D)"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION CreateDesktopShortcut
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_HEADER_TEXT "${DISPLAY_NAME}のアンインストール"
!define MUI_PAGE_HEADER_SUBTEXT "${DISPLAY_NAME}をこのコンピューターから削除します。"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "${DISPLAY_NAME}を次のフォルダーからアンインストールします。 $_CLICK"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.WidenUninstallButton
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_SUBTEXT "${DISPLAY_NAME}をアンインストールしています。しばらくお待ちください。"
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"
UninstallButtonText "アンインストール(&U)"

!include "${FILES_NSH}"

Section
    SetShellVarContext current
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${DISPLAY_NAME}.lnk" "$INSTDIR\kazetori.exe"
    ; A silent install gets what the finish page offers ticked.
    IfSilent 0 +2
        Call CreateDesktopShortcut

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${DISPLAY_NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kazetori.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "kazetori"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Function CreateDesktopShortcut
    SetShellVarContext current
    CreateShortcut "${DESKTOP_SHORTCUT}" "$INSTDIR\kazetori.exe"
FunctionEnd

; アンインストール(U) in full-width kana is wider than NSIS's buttons: the button grows by a third to the left,
; where the first page of the uninstaller has no Back button.
Function un.WidenUninstallButton
    GetDlgItem $0 $HWNDPARENT 1
    System::Call "*(i, i, i, i) p .r1"
    System::Call "user32::GetWindowRect(p r0, p r1)"
    System::Call "user32::MapWindowPoints(p 0, p $HWNDPARENT, p r1, i 2)"
    System::Call "*$1(i .r2, i .r3, i .r4, i .r5)"
    System::Free $1
    IntOp $6 $4 - $2
    IntOp $7 $6 / 3
    IntOp $2 $2 - $7
    IntOp $6 $6 + $7
    IntOp $8 $5 - $3
    ; SWP_NOZORDER | SWP_NOACTIVATE
    System::Call "user32::SetWindowPos(p r0, p 0, i r2, i r3, i r6, i r8, i 0x14)"
FunctionEnd

Section "Uninstall"
    SetShellVarContext current
    ; File by file, never the whole folder: a user may have chosen a folder that holds other things.
    !insertmacro RemoveFiles
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; Made by the install where no other program had made it; kept where it holds anything.
    RMDir "$LOCALAPPDATA\Programs"
    Delete "$SMPROGRAMS\${DISPLAY_NAME}.lnk"
    ; Made by the finish page, or by a silent install.
    Delete "${DESKTOP_SHORTCUT}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

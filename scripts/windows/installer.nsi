; The installer of Тарвен for 64-bit Windows: for the user who runs it, without administrator
; rights, with a Start-menu entry and an uninstaller. scripts/build-windows.sh passes VERSION,
; PROGRAM (tarven.exe), ICON and OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarven"
!define SETTINGS_KEY "Software\Tarven"

Name "Тарвен"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Тарвен"
InstallDirRegKey HKCU "${SETTINGS_KEY}" "InstallDir"
Icon "${ICON}"
UninstallIcon "${ICON}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "Тарвен"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы Тарвен"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© Тарвен"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tarven.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "--last"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Section
    SetOutPath "$INSTDIR"
    File "/oname=tarven.exe" "${PROGRAM}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; Started from the menu, the program opens the enterprise used last, or asks.
    CreateShortcut "$SMPROGRAMS\Тарвен.lnk" "$INSTDIR\tarven.exe" "--last" "$INSTDIR\tarven.exe" 0
    WriteRegStr HKCU "${SETTINGS_KEY}" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Тарвен"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Тарвен"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarven.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The enterprises' folders and the list of them are the user's and stay.
Section "Uninstall"
    Delete "$SMPROGRAMS\Тарвен.lnk"
    Delete "$INSTDIR\tarven.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "${SETTINGS_KEY}"
SectionEnd

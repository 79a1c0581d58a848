; The Quorvel installer: copies a release into the program folder and takes the installation's
; steps with the editor's quiet install start ("qvdev.exe /install /quiet": file types, the Run
; value, the event source, the program group, the uninstaller's copy in the Windows folder),
; waiting for its exit code. Only when every step was made is the product registered with
; Add/Remove Programs. packaging/make-release.sh builds it with
;   makensis -DSTAGE=<folder of the release's files> -DOUTFILE=<installer> -DVERSION=<x.y.z>
;            [-DICON=<the program icon>] [-DSIZE_KB=<the installed size>]
; Interactive: after the installation setup.exe starts the editor's "/install" start, which
; offers Read_Me_First and the import wizard (not again on an upgrade).
; Silent (/S): nothing is shown; the exit code is the installation's (0, or 1603 with the failed
; steps in %ProgramData%\Quorvel\install.log). /D= names another folder for a first installation;
; an upgrade goes into the folder recorded by the last one.

; The 64-bit stub: a 32-bit installer cannot start where the kernel runs no 32-bit programs.
Target amd64-unicode
!ifndef STAGE
  !error "STAGE must name the folder of the release's files (packaging/make-release.sh sets it)"
!endif
!ifndef OUTFILE
  !define OUTFILE "Quorvel-Setup.exe"
!endif
!ifndef VERSION
  !define VERSION "2.0.0"
!endif
!ifndef SIZE_KB
  !define SIZE_KB 0
!endif
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel"
; The main windows of the editor and the interpreter, closed before their files are replaced.
!define EDITOR_CLASS "TfrmView"
!define INTERPRETER_CLASS "TStartFrm"
!define WM_CLOSE 0x0010
; Windows Installer's code for a failed installation, which deployment tools know.
!define EXIT_FAILED 1603

!include "x64.nsh"
!include "LogicLib.nsh"

Name "Quorvel ${VERSION}"
BrandingText "Quorvel ${VERSION}"
!ifdef ICON
  Icon "${ICON}"
!endif
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quorvel"
; The folder of the installation before, so that an upgrade lands where the product is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
; Every step of the installation writes machine-wide keys and folders.
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails show
; The editor's install start follows at once; a failure is shown in a message box.
AutoCloseWindow true
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Quorvel"
VIAddVersionKey "CompanyName" "Trevanta"
VIAddVersionKey "FileDescription" "Quorvel installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

Var Upgrade

Page directory SkipOnUpgrade
Page instfiles

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Quorvel needs a 64-bit Windows." /SD IDOK
    SetErrorLevel ${EXIT_FAILED}
    Abort
  ${EndIf}
  SetRegView 64
  StrCpy $Upgrade 0
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\qvdev.exe"
    StrCpy $Upgrade 1
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

Function SkipOnUpgrade
  ${If} $Upgrade == 1
    Abort
  ${EndIf}
FunctionEnd

; Asks the editor and the interpreter to close, and waits up to ten seconds for them; then a
; person may close them and retry, a silent installation fails.
Function CloseRunning
  StrCpy $R1 0
  ${Do}
    FindWindow $R0 "${EDITOR_CLASS}"
    ${If} $R0 == 0
      FindWindow $R0 "${INTERPRETER_CLASS}"
    ${EndIf}
    ${If} $R0 == 0
      Return
    ${EndIf}
    ${If} $R1 >= 20
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Quorvel Developer or the Quorvel interpreter is still running. Close it, then press Retry." /SD IDCANCEL IDRETRY retry
      DetailPrint "Quorvel is still running; nothing was changed."
      SetErrorLevel ${EXIT_FAILED}
      Abort
      retry:
      StrCpy $R1 0
    ${EndIf}
    ${If} $R1 == 0
      DetailPrint "Closing the running Quorvel programs"
    ${EndIf}
    SendMessage $R0 ${WM_CLOSE} 0 0 /TIMEOUT=1000
    Sleep 500
    IntOp $R1 $R1 + 1
  ${Loop}
FunctionEnd

Section "Quorvel"
  Call CloseRunning
  SetOutPath "$INSTDIR"
  File "${STAGE}\qvdev.exe"
  File "${STAGE}\qvrun.exe"
  File "${STAGE}\setup.exe"
  File "${STAGE}\qvremove.exe"
  File "${STAGE}\qvtool.exe"
  File "${STAGE}\Tips.tod"
  File "${STAGE}\readme.txt"
  SetOutPath "$INSTDIR\help"
  File /r "${STAGE}\help\*.*"
  SetOutPath "$INSTDIR"

  ; The installation's steps, from the one list the editor keeps; its exit code says whether
  ; every one was made.
  DetailPrint "Installing: qvdev.exe /install /quiet"
  ClearErrors
  ExecWait '"$INSTDIR\qvdev.exe" /install /quiet' $0
  ${If} ${Errors}
    StrCpy $0 ${EXIT_FAILED}
  ${EndIf}
  ${If} $0 != 0
    DetailPrint "The installation failed with exit code $0"
    MessageBox MB_ICONSTOP "Quorvel could not be installed completely (exit code $0).$\r$\n$\r$\nThe steps that failed are listed in %ProgramData%\Quorvel\install.log." /SD IDOK
    SetErrorLevel $0
    Abort
  ${EndIf}

  ; Only now the product is registered: Add/Remove Programs starts the product's own
  ; uninstaller, the copy that the install start put into the Windows folder.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quorvel"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Trevanta"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\qvdev.exe,0"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$WINDIR\qvremove.exe" "$INSTDIR"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$WINDIR\qvremove.exe" "$INSTDIR" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  SetErrorLevel 0

  ; A person installing for the first time meets the editor's own install start: Read_Me_First
  ; and the import wizard. setup.exe starts the qvdev.exe beside it.
  ${IfNot} ${Silent}
  ${AndIf} $Upgrade == 0
    DetailPrint "Running setup.exe"
    ExecShellWait "open" "$INSTDIR\setup.exe"
  ${EndIf}
SectionEnd

// Shell links through the shell's own link object.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include "system/platform/fault_seam.h"
#include "system/platform/files.h"
#include "system/shell_link.h"
#include "system/win32/wide_text.h"

namespace platform {

bool SaveShellLink(const TShellLink& link, uint32_t showCommand) {
  if (FaultChosen(FaultPoint::LinkSave, link.LinkFile)) return false;
  // The link object needs COM on the calling thread. Initialising it here, per call, keeps the
  // engine free of a start-up hook; when the thread already has its apartment this only counts
  // one more use, and the balancing CoUninitialize leaves it standing.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  HRESULT saved = E_FAIL;
  IShellLinkW* shellLink = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&shellLink)))) {
    shellLink->SetPath(Wide(link.Target).c_str());
    shellLink->SetArguments(Wide(link.Arguments).c_str());
    if (showCommand != 0) shellLink->SetShowCmd(static_cast<int>(showCommand));
    shellLink->SetIconLocation(Wide(link.IconFile).c_str(), link.IconIndex);
    shellLink->SetHotkey(link.HotKey);
    shellLink->SetWorkingDirectory(Wide(link.WorkingDirectory).c_str());
    shellLink->SetDescription(Wide(link.Description).c_str());
    IPersistFile* persistFile = nullptr;
    if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile,
                                            reinterpret_cast<void**>(&persistFile)))) {
      saved = persistFile->Save(Wide(link.LinkFile).c_str(), TRUE);
      persistFile->Release();
    }
    shellLink->Release();
  }
  if (SUCCEEDED(com)) CoUninitialize();
  // The link object answers with a result code; a Windows error inside it is what the engine
  // reads as the reason.
  if (FAILED(saved))
    SetLastError(HRESULT_FACILITY(saved) == FACILITY_WIN32 ? HRESULT_CODE(saved) : ERROR_GEN_FAILURE);
  return SUCCEEDED(saved);
}

}  // namespace platform

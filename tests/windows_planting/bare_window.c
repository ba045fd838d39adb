// The yardstick of what Wine itself loads from a program's folder: a program that imports at load time the same
// Known DLLs as the program under test and nothing else (windows_check.sh writes their list, imports.c),
// restricts its DLL search to the system folder first thing, as kazetori does, then does what any program with
// a window does at start-up (asks Windows about its displays, opens a window and draws a themed button into it,
// as Qt does) and ends. Whatever planted DLL this loads, Wine's own stand-ins for the Known DLLs loaded it, where
// Windows would take their imports from its own folder.
#include <windows.h>

extern void *const importedFromKnownDlls[];

__attribute__((constructor(101))) static void loadDllsFromTheSystemFolderOnly(void)
{
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

static BOOL CALLBACK askAboutMonitor(HMONITOR monitor, HDC dc, LPRECT rect, LPARAM count)
{
    (void)dc;
    (void)rect;
    MONITORINFOEXW info;
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, (MONITORINFO *)&info))
        ++*(int *)count;
    return TRUE;
}

static void askAboutDisplays(void)
{
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    int monitors = 0;
    EnumDisplayMonitors(NULL, NULL, askAboutMonitor, (LPARAM)&monitors);
    UINT32 paths = 0;
    UINT32 modes = 0;
    if (GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &paths, &modes) == ERROR_SUCCESS && paths > 0) {
        DISPLAYCONFIG_PATH_INFO pathInfo[16];
        DISPLAYCONFIG_MODE_INFO modeInfo[32];
        paths = paths > 16 ? 16 : paths;
        modes = modes > 32 ? 32 : modes;
        QueryDisplayConfig(QDC_ONLY_ACTIVE_PATHS, &paths, pathInfo, &modes, modeInfo, NULL);
    }
    DISPLAY_DEVICEW device;
    device.cb = sizeof device;
    EnumDisplayDevicesW(NULL, 0, &device, 0);
}

typedef HANDLE(WINAPI *OpenThemeDataFunction)(HWND, LPCWSTR);
typedef HRESULT(WINAPI *DrawThemeBackgroundFunction)(HANDLE, HDC, int, int, const RECT *, const RECT *);
typedef HRESULT(WINAPI *CloseThemeDataFunction)(HANDLE);

// The theme's DLL is not a Known DLL: taken from the system folder, as kazetori's delay-loading takes it.
static void drawThemedButton(HWND window)
{
    const HMODULE uxtheme = LoadLibraryExW(L"uxtheme.dll", NULL, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (uxtheme == NULL)
        return;
    const OpenThemeDataFunction openThemeData
        = (OpenThemeDataFunction)(void (*)(void))GetProcAddress(uxtheme, "OpenThemeData");
    const DrawThemeBackgroundFunction drawThemeBackground
        = (DrawThemeBackgroundFunction)(void (*)(void))GetProcAddress(uxtheme, "DrawThemeBackground");
    const CloseThemeDataFunction closeThemeData
        = (CloseThemeDataFunction)(void (*)(void))GetProcAddress(uxtheme, "CloseThemeData");
    if (openThemeData != NULL && drawThemeBackground != NULL && closeThemeData != NULL) {
        const HANDLE theme = openThemeData(window, L"BUTTON");
        if (theme != NULL) {
            const HDC dc = GetDC(window);
            const RECT button = {10, 10, 110, 40};
            drawThemeBackground(theme, dc, 1, 1, &button, NULL);
            ReleaseDC(window, dc);
            closeThemeData(theme);
        }
    }
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    (void)previous;
    (void)commandLine;
    askAboutDisplays();
    const HWND window = CreateWindowExW(0, L"STATIC", L"bare window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
        300, 200, NULL, NULL, instance, NULL);
    ShowWindow(window, show);
    drawThemedButton(window);
    const DWORD end = GetTickCount() + 1000;
    MSG message;
    while (GetTickCount() < end) {
        while (PeekMessageW(&message, NULL, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(10);
    }
    DestroyWindow(window);
    return importedFromKnownDlls[0] != NULL ? 0 : 1;
}

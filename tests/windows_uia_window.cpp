// What a UI Automation client (Narrator, say) finds first in the window titled カゼトリ: prints its control type,
// name and automation id, "window|カゼトリ|Form1", as UTF-8. Wine's UI Automation core reads these from Qt's
// provider; it implements no more of the client side (no focus, and no way down into Qt's tree of controls),
// so the controls' own names are left to test_accessibility and to a real Windows.
#include <windows.h>

#include <oleauto.h>

#include <cstdio>
#include <string>

namespace {

// MinGW-w64's headers declare UI Automation's provider side only; the client functions, as documented.
using Node = void *;
using NodeFromHandle = HRESULT(WINAPI *)(HWND, Node *);
using GetPropertyValue = HRESULT(WINAPI *)(Node, int, VARIANT *);
using NodeRelease = BOOL(WINAPI *)(Node);
constexpr int controlTypeProperty = 30003;
constexpr int nameProperty = 30005;
constexpr int automationIdProperty = 30011;
constexpr int windowControlType = 50032;

template<typename Function> Function resolve(HMODULE module, const char *name)
{
    // Through void (*)(), the one function pointer type that any other may be cast from without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

std::string text(const VARIANT &value)
{
    if (value.vt == VT_I4)
        return value.lVal == windowControlType ? "window" : std::to_string(value.lVal);
    if (value.vt != VT_BSTR || !value.bstrVal)
        return "(none)";
    const int size = WideCharToMultiByte(CP_UTF8, 0, value.bstrVal, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, value.bstrVal, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

} // namespace

int main()
{
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    const auto nodeFromHandle = resolve<NodeFromHandle>(core, "UiaNodeFromHandle");
    const auto getPropertyValue = resolve<GetPropertyValue>(core, "UiaGetPropertyValue");
    const auto nodeRelease = resolve<NodeRelease>(core, "UiaNodeRelease");
    if (!nodeFromHandle || !getPropertyValue || !nodeRelease) {
        std::fputs("no UI Automation client functions in uiautomationcore.dll\n", stderr);
        return 1;
    }
    HWND window = FindWindowW(nullptr, L"カゼトリ");
    if (!window) {
        std::fputs("no window titled カゼトリ\n", stderr);
        return 1;
    }
    Node node = nullptr;
    if (FAILED(nodeFromHandle(window, &node)) || !node) {
        std::fputs("UI Automation has no element for the window\n", stderr);
        return 1;
    }
    std::string line;
    for (const int property : {controlTypeProperty, nameProperty, automationIdProperty}) {
        VARIANT value;
        VariantInit(&value);
        if (FAILED(getPropertyValue(node, property, &value)))
            value.vt = VT_EMPTY;
        if (!line.empty())
            line += '|';
        line += text(value);
        VariantClear(&value);
    }
    nodeRelease(node);
    std::printf("%s\n", line.c_str());
    return 0;
}

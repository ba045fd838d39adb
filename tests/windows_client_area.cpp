// Where Windows puts the client area of the window titled カゼトリ, in the screen's pixels: prints "x y width
// height". Qt draws its menu bar inside the client area, so the height is the menu bar's and the 466 pixels
// below it together; windows_check.sh finds the menu bar's share from a screenshot.
#include <windows.h>

#include <cstdio>

int main()
{
    const HWND window = FindWindowW(nullptr, L"カゼトリ");
    if (window == nullptr) {
        std::fputs("no window titled カゼトリ\n", stderr);
        return 1;
    }
    RECT client{};
    POINT origin{};
    if (!GetClientRect(window, &client) || !ClientToScreen(window, &origin)) {
        std::fputs("the window's client area cannot be read\n", stderr);
        return 1;
    }
    std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right - client.left, client.bottom - client.top);
    return 0;
}

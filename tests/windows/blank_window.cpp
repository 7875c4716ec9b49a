// The benchmark's floor: the least that a program with one 800 x 600 window can do.
#include <windows.h>

int main() {
  WNDCLASSW blank{};
  blank.lpfnWndProc = DefWindowProcW;
  blank.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  blank.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  blank.lpszClassName = L"Blank";
  RegisterClassW(&blank);
  CreateWindowW(blank.lpszClassName, L"", WS_POPUP | WS_VISIBLE,
                GetSystemMetrics(SM_CXSCREEN) / 2 - 400, GetSystemMetrics(SM_CYSCREEN) / 2 - 300,
                800, 600, nullptr, nullptr, nullptr, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
}

#pragma once
// The Win32 calls as the face and its tests see them: windows.h and the
// common controls, with the macros that collide with our own names undone,
// so that our headers and the face's headers mix in any order and the
// face's headers can use the system's handle types (HWND, HDC, HFONT ...).
// The Windows files below the face (the *_windows.cpp files) include
// windows.h themselves and undo what they meet.
#include <windows.h>
#include <commctrl.h>

// windows.h names its A/W pairs by macros; our file and profile calls and
// the canvas's text calls carry the same names (the face calls the W names
// itself).
#undef CreateDirectory
#undef DeleteFile
#undef DrawText
#undef TextOut
#undef WriteProfileString
// Our colour and character-set names, with the system's values (a TColor
// is laid out as a COLORREF).
#undef RGB
#undef GetRValue
#undef GetGValue
#undef GetBValue
#undef DEFAULT_CHARSET
#undef RUSSIAN_CHARSET

// What a screen reader hears of a control through Microsoft Active
// Accessibility: the system's own accessible object for the window, with the
// form's description laid over it, and the form's name for it while its
// caption is empty. Everything else is the system object's.
//
// The accessibility libraries are loaded when a client first asks, not at
// start-up: most players never do, and each library costs the start.
#pragma once

#include <windows.h>

#include <string>

// The answer to WM_GETOBJECT for Window's client area: an object that speaks
// Description and, while the window's text is empty, BlankName; 0 when the
// system object cannot be made, so that the window answers as usual.
LRESULT AnnotatedAccessibleObject(HWND Window, WPARAM W, const std::wstring &Description,
                                  const std::wstring &BlankName);

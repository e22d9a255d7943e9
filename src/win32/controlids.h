// The IDs by which Windows tells the window's controls and menu commands
// apart in WM_COMMAND, and by which whoever reads the window from outside
// (tests/win32) finds a control: a control of the form has ID 1 + its place
// among the form's controls, a menu entry command ID 1001 + its place in the
// menu tree read depth first. Win32's own numbers: no other front end has
// them, so they stay here rather than in the form's table.
#pragma once

#include "form/formdescription.h"

#include <cstdint>

inline constexpr std::int32_t FirstControlId = 1;
inline constexpr std::int32_t FirstMenuCommandId = 1001;

// Of a row of the form's table.
inline std::int32_t ControlId(const TControlDescription &Control) {
    return FirstControlId + static_cast<std::int32_t>(&Control - KavelinForm.Controls.data());
}
inline std::int32_t MenuCommandId(const TMenuEntryDescription &Entry) {
    return FirstMenuCommandId + static_cast<std::int32_t>(&Entry - KavelinForm.Menu.data());
}

// The name of the control or menu entry of the form that has the ID; nullptr
// for an ID that is none of them.
inline const char *NameOfId(std::int32_t Id) {
    const std::int32_t Control = Id - FirstControlId;
    if (Control >= 0 && static_cast<std::size_t>(Control) < KavelinForm.Controls.size())
        return KavelinForm.Controls[static_cast<std::size_t>(Control)].Name;
    const std::int32_t Entry = Id - FirstMenuCommandId;
    if (Entry >= 0 && static_cast<std::size_t>(Entry) < KavelinForm.Menu.size())
        return KavelinForm.Menu[static_cast<std::size_t>(Entry)].Name;
    return nullptr;
}

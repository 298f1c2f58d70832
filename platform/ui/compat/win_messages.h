// The window system's message and command numbers that the programs were
// written against, kept as the numbers Windows gives them: the hidden main
// window's messages and the window menu's commands.
#pragma once

namespace qv::ui {

// Window messages.
inline constexpr unsigned kWmCreate = 0x0001;
inline constexpr unsigned kWmDestroy = 0x0002;
inline constexpr unsigned kWmQueryOpen = 0x0013;
inline constexpr unsigned kWmUser = 0x0400;

// Window menu (system) commands, recognised with their low four bits masked
// off; a dialog that does not handle close gets the cancel command.
inline constexpr int kScMove = 0xF010;
inline constexpr int kScMinimize = 0xF020;
inline constexpr int kScClose = 0xF060;
inline constexpr int kScCommandMask = 0xFFF0;

}  // namespace qv::ui

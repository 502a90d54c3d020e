// The user's mouse and keyboard: events given to the system as they give them (SendInput), which hands mouse
// events to the window under the pointer or to the one holding the capture, and keys to the focus; the
// program then runs until it is idle.
#pragma once

#include "harness/Harness.h"

#include <gtest/gtest.h>

namespace program {

// One mouse event at a screen point, as the system takes it (SendInput), for a caller that gives several at
// once.
inline INPUT MouseInput(CPoint screen, DWORD dwFlags)
{
    const int cx = ::GetSystemMetrics(SM_CXSCREEN);
    const int cy = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the screen; the system maps them back by multiplying and
    // dropping the low 16 bits, so they are rounded up to come back as the pixel.
    input.mi.dx = static_cast<LONG>((static_cast<LONGLONG>(screen.x) * 65536 + cx - 1) / cx);
    input.mi.dy = static_cast<LONG>((static_cast<LONGLONG>(screen.y) * 65536 + cy - 1) / cy);
    input.mi.dwFlags = dwFlags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

// One mouse event at a screen point.
inline void SendMouse(DWORD dwFlags, CPoint screen)
{
    INPUT input = MouseInput(screen, dwFlags);
    ASSERT_EQ(1u, ::SendInput(1, &input, sizeof input));
}

// The mouse moved to the point, no button down: the window under the pointer hears of it.
inline void MoveMouse(CPoint to)
{
    SendMouse(0, to);
    harness::PumpUntilIdle();
}

// A left click at the point.
inline void Click(CPoint at)
{
    SendMouse(0, at);
    SendMouse(MOUSEEVENTF_LEFTDOWN, at);
    SendMouse(MOUSEEVENTF_LEFTUP, at);
    harness::PumpUntilIdle();
}

// Presses the left button at one point, moves it through a few points on the way and lets it go at the
// other (a drag loop runs inside, reading the moves).
inline void Drag(CPoint from, CPoint to)
{
    SendMouse(0, from);
    SendMouse(MOUSEEVENTF_LEFTDOWN, from);
    for (int step = 1; step <= 4; ++step)
        SendMouse(0, from + CSize((to.x - from.x) * step / 4, (to.y - from.y) * step / 4));
    SendMouse(MOUSEEVENTF_LEFTUP, to);
    harness::PumpUntilIdle();
}

// A key pressed and released on the keyboard, through the system's input queue (which also turns a lock key
// on or off).
inline void PressKey(WORD vk)
{
    INPUT input[2] = {};
    input[0].type = INPUT_KEYBOARD;
    input[0].ki.wVk = vk;
    input[1] = input[0];
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(2u, ::SendInput(2, input, sizeof(INPUT)));
}

}  // namespace program

// Runs test steps one after another from timer messages, so that they happen inside a modal loop that
// the test itself has entered (a drag, a button press): each step runs after its delay.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <functional>
#include <utility>
#include <vector>

class TimedScript {
 public:
  TimedScript()
  {
    m_hWnd = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 0, 0, NULL, NULL, NULL, NULL);
    ::SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, (LONG_PTR)this);
  }
  ~TimedScript() { ::DestroyWindow(m_hWnd); }
  TimedScript(const TimedScript&) = delete;
  TimedScript& operator=(const TimedScript&) = delete;

  void Then(DWORD dwDelayMs, std::function<void()> step) { m_steps.push_back({dwDelayMs, std::move(step)}); }
  // Arms the first step; the rest follow from the timer.
  void Start()
  {
    m_nNext = 0;
    Arm();
  }
  bool Done() const { return m_nNext >= m_steps.size(); }

 private:
  struct Step {
    DWORD dwDelayMs;
    std::function<void()> action;
  };
  static void CALLBACK OnTimer(HWND hWnd, UINT, UINT_PTR nID, DWORD)
  {
    ::KillTimer(hWnd, nID);
    auto* pScript = reinterpret_cast<TimedScript*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (pScript == nullptr || pScript->Done())
      return;
    std::function<void()> action = pScript->m_steps[pScript->m_nNext++].action;
    pScript->Arm();
    action();
  }
  void Arm()
  {
    if (!Done())
      ::SetTimer(m_hWnd, 1, m_steps[m_nNext].dwDelayMs == 0 ? 1 : m_steps[m_nNext].dwDelayMs, OnTimer);
  }

  HWND m_hWnd;
  std::vector<Step> m_steps;
  size_t m_nNext = 0;
};

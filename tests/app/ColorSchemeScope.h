// Puts the colour scheme back as the test found it.
#pragma once

#include "AppColors.h"

class ColorSchemeScope {
public:
    // Records the current scheme and colour depth at construction; the destructor sets both back,
    // however the test leaves this scope.
    ColorSchemeScope() : m_nScheme(CAppColors::GetScheme()), m_bHigh(CAppColors::IsHighColor()) {}
    ~ColorSchemeScope()
    {
        if (m_bHigh)
            CAppColors::SetHighColor();
        else
            CAppColors::ForceLowColor();
        CAppColors::SetScheme(m_nScheme);
    }
    // Copying is deleted, so each saved state is restored by one scope only.
    ColorSchemeScope(const ColorSchemeScope&) = delete;
    ColorSchemeScope& operator=(const ColorSchemeScope&) = delete;

private:
    int m_nScheme;
    bool m_bHigh;
};

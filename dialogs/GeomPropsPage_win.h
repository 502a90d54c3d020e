// CGeomPropsPage: the "Geometry" page of the suspension property sheet. It edits how one corner's spring
// and damper are mounted (arm distance, connecting-point distance and bellcrank ratio, or a motion ratio
// typed directly when "Custom" is ticked), the corner's maximum travel and its tire's static toe and camber,
// in the sheet's working copy of the suspension, and shows the corner's wheel rate for the mounting being
// edited. OnOK writes the fields back; it works whether or not the page was ever shown.
#pragma once

#include "NumericEditCtrl_win.h"
#include "PageField.h"

class CSuspension;

// The fields in their order: spring d1, d2, bellcrank ratio; damper d1, d2, bellcrank ratio; maximum
// travel; tire toe and camber; the typed spring and damper motion ratios.
enum GeomField {
    GEOM_SPRING_D1,
    GEOM_SPRING_D2,
    GEOM_SPRING_RATIO,
    GEOM_DAMPER_D1,
    GEOM_DAMPER_D2,
    GEOM_DAMPER_RATIO,
    GEOM_MAX_TRAVEL,
    GEOM_TOE,
    GEOM_CAMBER,
    GEOM_SPRING_MOTION,
    GEOM_DAMPER_MOTION,
    GEOM_FIELD_COUNT
};

class CGeomPropsPage : public CPropertyPage {
public:
    // The suspension is not owned; the corner is LF to RR.
    CGeomPropsPage(CSuspension* suspension, int corner);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The sheet's reset: the first nine fields show nothing from now on; their values stay, the typed motion
    // ratios are untouched and nothing is redrawn.
    void ResetFields();
    // Every field in its edit and the wheel rate.
    void ShowFields();
    // The mounting edits of a mounting whose "Custom" box is clear, otherwise its motion-ratio edit.
    void UpdateCustomControls();

    CPageField m_Fields[GEOM_FIELD_COUNT];
    CNumericEditCtrl m_Edits[GEOM_FIELD_COUNT];
    CComboBox m_CopyCorner;
    CButton m_SpringCustomBox;
    CButton m_DamperCustomBox;
    int m_SpringCustom;  // 1: the typed spring motion ratio is used
    int m_DamperCustom;
    CSuspension* m_Susp;
    int m_Corner;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The corner's geometry and tire; a mounting whose box is clear shows its computed motion ratio.
    void LoadFields(int corner);
    // While a mounting's box is clear, its typed motion ratio follows the one of its three fields.
    void FollowComputedRatios();
    void FollowComputedRatio(int firstField, int motionField);
    void CheckBoxes();
    int FieldOf(UINT id) const;
    afx_msg void OnSetFocusField(UINT id);
    afx_msg void OnKillFocusField(UINT id);
    afx_msg void OnSpringCustom();
    afx_msg void OnDamperCustom();
    void OnCustomBox(const CButton& box, int& flag, int firstField, int motionField);
    afx_msg void OnCopyFrom();
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()
};

// CAI::Dump: the simulator's state written to the debug log for a developer, one value a line, each
// labelled with its access path, under a heading per part of the model.
#include "AI.h"

#include "shell/DebugLog.h"
#include "RunDocument.h"

#include <cstdio>

namespace {

// Names printed in labels in place of corner indices, taken by position: index c reads
// kCornerNames[c], so a label shows [LF] rather than [0].
const char* const kCornerNames[NUM_CORNERS] = {"LF", "RF", "LR", "RR"};
const char* const kAxleNames[NUM_AXLES] = {"FRONT", "REAR"};

// Writes labelled values; a label is a prefix (an access path up to its last member) and a member name.
class CDumpWriter {
public:
    // A heading is printed as given, with no prefix and no value, so it can stand alone when a
    // section has nothing to print.
    void Heading(const char* text) { DebugLogPrintf("%s", text); }

    // The prefix of the next labels, formatted (e.g. "susp->m_Tires[%s]." with a corner name).
    void Prefix(const char* format, const char* index = "") { std::snprintf(m_Prefix, sizeof m_Prefix, format, index); }

    // Each value is one log line: the quoted prefix and name, then the value. For example, prefix
    // "g_AI.s." and name "lap_time" print 'g_AI.s.lap_time'= 12.345000.
    void Float(const char* name, float v) { DebugLogPrintf("'%s%s'= %f", m_Prefix, name, v); }
    // Printed in decimal and in hex. The cast to unsigned gives the hex of the bit pattern, so -1
    // prints as -1 / 0xffffffff.
    void Int(const char* name, int v)
    {
        DebugLogPrintf("'%s%s'= %d / 0x%x", m_Prefix, name, v, static_cast<unsigned>(v));
    }
    // The three components print on one line in x, y, z order.
    void Vector(const char* name, const CVector3& v)
    {
        DebugLogPrintf("'%s%s'= %f, %f, %f", m_Prefix, name, v.x, v.y, v.z);
    }
    // The scalar part w comes first, then x, y, z.
    void Quaternion(const char* name, const CQuaternion& q)
    {
        DebugLogPrintf("'%s%s'= %f, %f, %f, %f", m_Prefix, name, q.w, q.x, q.y, q.z);
    }
    // The label line ends after "= ". Then come three lines of three numbers each: line r holds
    // m.m[3r], m.m[3r+1] and m.m[3r+2].
    void Matrix(const char* name, const CMatrix3& m)
    {
        DebugLogPrintf("'%s%s'= ", m_Prefix, name);
        for (int r = 0; r < 3; ++r)
            DebugLogPrintf("%f, %f, %f", m.m[3 * r], m.m[3 * r + 1], m.m[3 * r + 2]);
    }
    // Prints four values, each labelled as the shaft's name plus a member under the current
    // prefix. For example, Shaft("m_In", ...) under "trans->m_Diff[0]." gives
    // 'trans->m_Diff[0].m_In.spinVel' and the rest. snprintf cuts a label at 63 characters rather
    // than writing past the buffer.
    void Shaft(const char* name, const CShaftState& shaft)
    {
        char label[64];
        std::snprintf(label, sizeof label, "%s.spinVel", name);
        Float(label, shaft.spinVel);
        std::snprintf(label, sizeof label, "%s.Tq", name);
        Float(label, shaft.Tq);
        std::snprintf(label, sizeof label, "%s.brkTq", name);
        Float(label, shaft.brkTq);
        std::snprintf(label, sizeof label, "%s.I", name);
        Float(label, shaft.I);
    }

private:
    // The prefix stays in force until the next Prefix call, and every section shares it. That is
    // why each Dump function sets its own prefix before its first value. It starts empty, so
    // labels written before any Prefix call are bare member names.
    char m_Prefix[96] = "";
};

// The mass comes from GetMass; the other body values are read as members.
void DumpBody(CDumpWriter& out, const CRigidBody& body)
{
    out.Heading("-----BODY DATA-----:");
    out.Prefix("Body.");
    out.Vector("linAcc", body.linAcc);
    out.Vector("linPos", body.linPos);
    out.Vector("linVel", body.linVel);
    out.Matrix("rotPos", body.rotPos);
    out.Quaternion("qRotPos", body.qRotPos);
    out.Vector("rotVel", body.rotVel);
    out.Float("m_Mass", body.GetMass());
}

// The gear prints through Int, so it shows in decimal and hex like every other integer.
void DumpControl(CDumpWriter& out, const CControls& c)
{
    out.Heading("-----CONTROL DATA-----:");
    out.Prefix("g_AI.Control.");
    out.Float("Throttle", c.Throttle);
    out.Float("Brake", c.Brake);
    out.Float("Steer", c.Steer);
    out.Int("Gear", c.Gear);
}

// The situation's fields come first under "g_AI.s.", then the simulator's own members under
// "g_AI.". The two race-line places print last, under an empty prefix.
void DumpSituation(CDumpWriter& out, const CAI& ai)
{
    const CSituation& s = ai.s;
    out.Heading("-----SITUATION DATA-----:");
    out.Prefix("g_AI.s.");
    out.Float("distance", s.distance);
    out.Float("lastlap_speed", s.lastlap_speed);
    out.Float("bestlap_speed", s.bestlap_speed);
    out.Float("Speed_avg", s.Speed_avg);
    out.Float("MaxSpeed", s.MaxSpeed);
    out.Float("MaxRPM", s.MaxRPM);
    out.Float("bestlap_time", s.bestlap_time);
    out.Float("lap_time", s.lap_time);
    out.Float("to_left", s.to_left);
    out.Float("to_right", s.to_right);
    out.Float("to_end", s.to_end);
    out.Float("from_start", s.from_start);
    out.Float("TargetSpeed", s.TargetSpeed);
    out.Float("Curvature", s.Curvature);
    out.Float("Fuel", s.Fuel);
    out.Float("Steer", s.Steer);
    out.Int("seg_ID", s.seg_ID);
    out.Int("last_seg", s.last_seg);
    out.Int("Start_Seg", s.Start_Seg);
    out.Int("CurSegment", s.CurSegment);
    out.Float("SegmentTime", s.SegmentTime);
    out.Vector("Pos", s.Pos);
    out.Vector("Ang", s.Ang);
    out.Vector("Vel", s.Vel);
    out.Vector("AVel", s.AVel);
    out.Float("yaw_rate", s.yaw_rate);
    out.Float("yaw", s.yaw);
    out.Int("Laps", s.Laps);
    out.Int("Done", s.Done);
    // The prefix changes before the simulator's members. Without this they would print as if they
    // belonged to the situation.
    out.Prefix("g_AI.");
    out.Float("m_Weight", ai.m_Weight);
    out.Float("m_Mass", ai.m_Mass);
    out.Float("m_CGHeight", ai.m_CGHeight);
    out.Float("m_Wheelbase", ai.m_Wheelbase);
    out.Float("m_FrontTrack", ai.m_FrontTrack);
    out.Float("m_RearTrack", ai.m_RearTrack);
    out.Float("m_MaxSteer", ai.m_MaxSteer);
    out.Float("m_WindSpeed", ai.m_WindSpeed);
    out.Float("m_WindDirection", ai.m_WindDirection);
    out.Float("m_FrontalArea", ai.m_FrontalArea);
    out.Float("m_DragCoeff", ai.m_DragCoeff);
    out.Vector("m_BodyVel", ai.m_BodyVel);
    out.Vector("m_BodyAcc", ai.m_BodyAcc);
    out.Float("m_PeakPowerRPM", ai.m_PeakPowerRPM);
    out.Float("m_PeakTorqueRPM", ai.m_PeakTorqueRPM);
    out.Float("m_PeakPower", ai.m_PeakPower);
    out.Float("m_PeakTorque", ai.m_PeakTorque);
    // With an empty prefix, the two race-line members print under the global names g_RaceLineIndex
    // and g_RaceLineHint rather than their member names.
    out.Prefix("");
    out.Int("g_RaceLineIndex", ai.m_RaceLineIndex);
    out.Int("g_RaceLineHint", ai.m_RaceLineHint);
}

void DumpAero(CDumpWriter& out, const CAI& ai)
{
    const CAero& aero = ai.m_Aero;
    out.Heading("-----AERO DATA-----");
    out.Prefix("g_AI.m_Aero.");
    out.Float("density", aero.density);
    out.Float("dragFactor", aero.dragFactor);
    out.Float("liftFactor", aero.liftFactor);
    out.Float("drag", aero.drag);
    out.Float("lift", aero.lift);
    out.Float("windSpeed", aero.windSpeed);
    out.Float("windDirection", aero.windDirection);
    // Each wing gets the axle's name as its index, giving labels such as 'g_AI.m_Wing[FRONT].CL'.
    for (int a = 0; a < NUM_AXLES; ++a) {
        const CWing& wing = ai.m_Wing[a];
        out.Prefix("g_AI.m_Wing[%s].", kAxleNames[a]);
        out.Vector("forces", wing.forces);
        out.Float("CL", wing.CL);
        out.Float("profileDrag", wing.profileDrag);
        out.Float("inducedDrag", wing.inducedDrag);
        out.Float("aspectRatio", wing.aspectRatio);
        out.Float("area", wing.area);
    }
}

// The engine's set-up (redline, idle, inertia and the factors) prints alongside its run-time rads
// and Tq.
void DumpEngine(CDumpWriter& out, const CEngine& engine)
{
    out.Heading("-----ENGINE DATA-----");
    out.Prefix("g_AI.m_Engine.");
    out.Float("redline", engine.redline);
    out.Float("maxSpeed", engine.maxSpeed);
    out.Float("idle", engine.idle);
    out.Float("inertia", engine.inertia);
    out.Float("rads", engine.rads);
    out.Float("Tq", engine.Tq);
    out.Float("fuelFactor", engine.fuelFactor);
    out.Float("brakeCoeff", engine.brakeCoeff);
}

// The labels start with "trans->" and name members of the document's transmission. The gearbox,
// clutch and each differential get their own prefix.
void DumpTransmission(CDumpWriter& out, const CTransmission& trans)
{
    out.Heading("-----TRANSMISSION DATA-----");
    out.Prefix("trans->");
    out.Int("m_DriveType", trans.m_DriveType);
    out.Float("m_CurOverallRatio", trans.m_CurOverallRatio);
    out.Float("m_CurI", trans.m_CurI);
    out.Prefix("trans->m_Gearbox.");
    out.Int("m_Gear", trans.m_Gearbox.m_Gear);
    out.Int("m_LowestGear", trans.m_Gearbox.m_LowestGear);
    out.Int("m_NumGears", trans.m_Gearbox.m_NumGears);
    out.Float("m_OutTq", trans.m_Gearbox.m_OutTq);
    const CClutch& clutch = trans.m_Clutch;
    out.Prefix("trans->m_Clutch.");
    out.Int("m_Type", clutch.m_Type);
    out.Int("m_State", clutch.m_State);
    out.Float("m_TimeToRelease", clutch.m_TimeToRelease);
    out.Float("m_ClutchRPM", clutch.m_ClutchRPM);
    out.Float("m_OutTq", clutch.m_OutTq);
    out.Float("m_EngineSpeed", clutch.m_EngineSpeed);
    out.Float("m_Efficiency", clutch.m_Efficiency);
    for (int d = 0; d < TRANS_NUM_DIFFS; ++d) {
        // Prefix formats its index as a string, so the diff index is given as text.
        const char* const kIndex[] = {"0", "1", "2"};
        const CDifferential& diff = trans.m_Diff[d];
        out.Prefix("trans->m_Diff[%s].", kIndex[d]);
        out.Int("m_Type", diff.m_Type);
        out.Float("m_Ratio", diff.m_Ratio);
        out.Float("m_Efficiency", diff.m_Efficiency);
        // Each differential's two shafts print through Shaft, four values each.
        out.Shaft("m_In", diff.m_In);
        out.Shaft("m_FeedBack", diff.m_FeedBack);
    }
}

void DumpSteering(CDumpWriter& out, const CSteer& steer)
{
    out.Heading("-----STEERING DATA-----");
    out.Prefix("steer->");
    out.Float("m_MaxLock", steer.m_MaxLock);
    out.Float("m_Ratio", steer.m_Ratio);
    out.Float("m_Rate", steer.m_Rate);
    out.Float("m_Steer", steer.m_Steer);
}

// The axles are the simulator's own, so they print whether or not a document is bound.
void DumpAxles(CDumpWriter& out, const CAI& ai)
{
    out.Heading("-----AXLE DATA-----");
    for (int a = 0; a < NUM_AXLES; ++a) {
        out.Prefix("g_AI.m_Axle[%s].", kAxleNames[a]);
        out.Float("m_Disp", ai.m_Axle[a].m_Disp);
        out.Float("m_Force", ai.m_Axle[a].m_Force);
        out.Float("m_HalfShaftI", ai.m_Axle[a].m_HalfShaftI);
    }
}

// Each corner prints its attach point and vertical compression, then its spring, then its damper.
// Each of these groups sets its own prefix.
void DumpSuspension(CDumpWriter& out, const CSuspension& susp)
{
    out.Heading("-----SUSPENSION DATA-----");
    out.Prefix("susp->");
    out.Float("m_AttachHeight", susp.m_AttachHeight);
    for (int c = 0; c < NUM_CORNERS; ++c) {
        // This buffer holds labels such as "WpBodyComp[LF]", where the corner is part of the
        // member name rather than the prefix. The arrays are indexed on the suspension itself.
        char label[32];
        // The prefix goes back to "susp->" on every pass. Otherwise the previous corner's damper
        // prefix would still be in force for this corner's WpBodyComp and m_VertComp.
        out.Prefix("susp->");
        std::snprintf(label, sizeof label, "WpBodyComp[%s]", kCornerNames[c]);
        out.Vector(label, susp.WpBodyComp[c]);
        std::snprintf(label, sizeof label, "m_VertComp[%s]", kCornerNames[c]);
        out.Float(label, susp.m_VertComp[c]);
        const CSpring& spring = susp.m_Spring[c];
        out.Prefix("susp->m_Spring[%s].", kCornerNames[c]);
        out.Float("m_SpringComp", spring.m_SpringComp);
        out.Float("m_BumpStopComp", spring.m_BumpStopComp);
        out.Float("m_Force", spring.m_Force);
        const CDamper& damper = susp.m_Damper[c];
        out.Prefix("susp->m_Damper[%s].", kCornerNames[c]);
        out.Float("m_Compression", damper.m_Compression);
        out.Float("m_PrevCompression", damper.m_PrevCompression);
        out.Float("m_CompRate", damper.m_CompRate);
        out.Float("m_Force", damper.m_Force);
    }
}

// The brake system's bias and pedal gain print once, then each corner's brake.
void DumpBrakes(CDumpWriter& out, const CSuspension& susp)
{
    out.Heading("-----BRAKE DATA-----");
    out.Prefix("susp->m_BrakeSystem.");
    out.Float("m_Bias", susp.m_BrakeSystem.m_Bias);
    out.Float("m_PedalGain", susp.m_BrakeSystem.m_PedalGain);
    for (int c = 0; c < NUM_CORNERS; ++c) {
        const CBrake& brake = susp.m_Brake[c];
        out.Prefix("susp->m_Brake[%s].", kCornerNames[c]);
        out.Float("m_Pressure", brake.m_Pressure);
        out.Float("m_Tq", brake.m_Tq);
        out.Float("m_TorqueFactor", brake.m_TorqueFactor);
        out.Float("m_Radius", brake.m_Radius);
        out.Float("m_Inertia", brake.m_Inertia);
    }
}

// These include the tire's outputs from the last step (m_OForce and the slips), which the snapshot
// also keeps.
void DumpTires(CDumpWriter& out, const CSuspension& susp)
{
    out.Heading("-----TIRE DATA-----");
    for (int c = 0; c < NUM_CORNERS; ++c) {
        const CTire& tire = susp.m_Tires[c];
        out.Prefix("susp->m_Tires[%s].", kCornerNames[c]);
        out.Float("m_SteerAng", tire.m_SteerAng);
        out.Float("m_AngVel", tire.m_AngVel);
        out.Vector("m_Vel", tire.m_Vel);
        out.Vector("m_IForce", tire.m_IForce);
        out.Vector("m_OForce", tire.m_OForce);
        out.Float("m_SlipAng", tire.m_SlipAng);
        out.Float("m_SlipRatio", tire.m_SlipRatio);
        out.Float("m_Slide", tire.m_Slide);
        out.Float("m_NormSlipA", tire.m_NormSlipA);
        out.Float("m_NormSlipR", tire.m_NormSlipR);
        out.Float("m_PercentLon", tire.m_PercentLon);
        out.Float("m_PercentLat", tire.m_PercentLat);
        out.Float("m_Sx", tire.m_Sx);
        out.Float("m_Sy", tire.m_Sy);
    }
}

// The wheels print last, including set-up values (radius, inertias, mass) that a snapshot does not
// hold.
void DumpWheels(CDumpWriter& out, const CAI& ai)
{
    out.Heading("-----WHEEL DATA-----");
    for (int c = 0; c < NUM_CORNERS; ++c) {
        const CWheel& wheel = ai.m_Wheel[c];
        out.Prefix("g_AI.m_Wheel[%s].", kCornerNames[c]);
        out.Vector("m_Forces", wheel.m_Forces);
        out.Float("m_RollRes", wheel.m_RollRes);
        out.Float("m_GroundZ", wheel.m_GroundZ);
        out.Float("m_SpinTq", wheel.m_SpinTq);
        out.Float("m_SpinVel", wheel.m_SpinVel);
        out.Float("m_AxleFzBody", wheel.m_AxleFzBody);
        out.Float("m_Radius", wheel.m_Radius);
        out.Float("m_I", wheel.m_I);
        out.Float("m_CurI", wheel.m_CurI);
        out.Float("m_Mass", wheel.m_Mass);
        out.Shaft("m_In", wheel.m_In);
        out.Shaft("m_FeedBack", wheel.m_FeedBack);
    }
}

}  // namespace

// The sections always print in the same order: body, controls, situation, aero, engine,
// transmission, steering, axles, suspension, brakes, tires, wheels. The document's sections are
// reduced to bare headings when no document is bound, so logs keep one layout.
void CAI::Dump() const
{
    // Without an open debug log nothing is formatted at all.
    if (!GetDebugLogFile())
        return;
    // One writer serves every section, so its prefix carries from one section into the next unless
    // a section sets its own.
    CDumpWriter out;
    DumpBody(out, Body);
    DumpControl(out, Control);
    DumpSituation(out, *this);
    DumpAero(out, *this);
    DumpEngine(out, m_Engine);
    // The transmission, steering and suspension belong to the document: without one bound (before the
    // first run, or after a run whose document is gone) their headings stand alone.
    const CRunDocument* doc = m_pDoc;
    if (doc)
        DumpTransmission(out, doc->m_Transmission);
    else
        out.Heading("-----TRANSMISSION DATA-----");
    if (doc)
        DumpSteering(out, doc->m_Steer);
    else
        out.Heading("-----STEERING DATA-----");
    // The axles sit between steering and suspension whether or not a document is bound.
    DumpAxles(out, *this);
    if (doc) {
        DumpSuspension(out, doc->m_Suspension);
        DumpBrakes(out, doc->m_Suspension);
        DumpTires(out, doc->m_Suspension);
    } else {
        out.Heading("-----SUSPENSION DATA-----");
        out.Heading("-----BRAKE DATA-----");
        out.Heading("-----TIRE DATA-----");
    }
    // The wheels belong to the simulator, so this section always has values.
    DumpWheels(out, *this);
}

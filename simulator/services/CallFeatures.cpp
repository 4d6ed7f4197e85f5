/*
 * Answers the phone's call feature controllers from the simulator's settings. Each feature has a
 * record that ties setting names to struct members, and the controllers hand the caller's struct
 * to that record and return its result. Auto answer takes a longer path: the click action is
 * turned into an account index, the record is narrowed to that account's group, and one flag moves
 * to or from the caller's array. A click action that names no account makes both auto answer calls
 * return false.
 */
#include "platform/CallFeatures.h"

#include "simulator/services/Accounts.h"
#include "simulator/services/Record.h"
#include "simulator/services/SettingsFormat.h"

namespace {

// Pairs a setting name with the member it fills. Renaming a string changes where the value is
// looked for, so one stored under the old name is no longer found.
const sim::Record<CallWaitingData> CALL_WAITING("CallWaiting", {{"Enabled", &CallWaitingData::enabled},
                                                                {"PlayTone", &CallWaitingData::playTone},
                                                                {"OnCode", &CallWaitingData::onCode},
                                                                {"OffCode", &CallWaitingData::offCode}});

} // namespace

bool NS_SETTING::CCallWaitingController::GetCallWaitingData(CallWaitingData* out) const
{
    return CALL_WAITING.Read(out);
}

bool NS_SETTING::CCallWaitingController::SetCallWaitingData(const CallWaitingData& data)
{
    return CALL_WAITING.Write(data);
}

namespace {

// One account's share of AutoAnswerData, whose array has an entry for each line. The record keeps
// this struct once per account group.
struct AutoAnswerLine
{
    bool enabled = false;
};

const sim::Record<AutoAnswerLine> AUTO_ANSWER("AutoAnswer", {{"Enabled", &AutoAnswerLine::enabled}});

const sim::Record<AdvancedCallFeatureAutoRedialData>
    AUTO_REDIAL("AutoRedial", {{"Enabled", &AdvancedCallFeatureAutoRedialData::enabled},
                               {"Interval", &AdvancedCallFeatureAutoRedialData::interval},
                               {"Times", &AdvancedCallFeatureAutoRedialData::times}});

const sim::Record<AdvancedCallFeatureHotlineData> HOTLINE("Hotline",
                                                          {{"Number", &AdvancedCallFeatureHotlineData::number},
                                                           {"Delay", &AdvancedCallFeatureHotlineData::delay}});

const sim::Record<AdvancedCallFeatureCallCompletionData>
    CALL_COMPLETION("CallCompletion", {{"Enabled", &AdvancedCallFeatureCallCompletionData::enabled}});

const sim::Record<AdvancedCallFeatureGeneralData>
    GENERAL("General", {{"KeyAsSend", &AdvancedCallFeatureGeneralData::keyAsSend},
                        {"HistoryRecord", &AdvancedCallFeatureGeneralData::historyRecord}});

const sim::Record<IntercomData> INTERCOM("Intercom", {{"Allow", &IntercomData::allow},
                                                      {"Mute", &IntercomData::mute},
                                                      {"Tone", &IntercomData::tone},
                                                      {"Barge", &IntercomData::barge}});

// Line n is the line of account id n - 1, and keeps its flag beside that account's settings.
std::optional<int> LineOfClickAction(const std::string& clickAction)
{
    // auto_answer_line_N with N from 1 to 99, with or without OpenSubPage( and its closing bracket.
    std::string_view rest = clickAction;
    constexpr std::string_view OPENING = "OpenSubPage(";
    constexpr std::string_view PREFIX = "auto_answer_line_";
    // OpenSubPage(auto_answer_line_3) becomes auto_answer_line_3 after these two steps, then 3,
    // and the result is 2. The bracket goes whether or not the opening was there.
    if (sim::StartsWith(rest, OPENING))
        rest.remove_prefix(OPENING.size());
    if (!rest.empty() && rest.back() == ')')
        rest.remove_suffix(1);
    if (!sim::StartsWith(rest, PREFIX))
        return std::nullopt;
    rest.remove_prefix(PREFIX.size());
    const bool digits = rest.find_first_not_of("0123456789") == std::string_view::npos;
    // An empty rest passes the digits test, so it is ruled out first, which also keeps front() off
    // an empty view. 0, 07 and 100 are refused, 99 passes.
    if (rest.empty() || rest.size() > 2 || rest.front() == '0' || !digits)
        return std::nullopt;
    // One or two digits without a leading zero are left here, so the index is 0 to 98 before
    // IsAccountId narrows it.
    const int line = *sim::ParseInt(rest) - 1;
    if (!sim::IsAccountId(line))
        return std::nullopt;
    return line;
}

} // namespace

namespace NS_SETTING {

bool CAutoAnswerController::GetAutoAnswerDataByClickAction(AutoAnswerData* out, const std::string& clickAction) const
{
    const std::optional<int> line = LineOfClickAction(clickAction);
    AutoAnswerLine stored;
    // The order matters: the line is dereferenced after its check, and the flag is read into a
    // local, so a failed read leaves the caller's data as it was.
    if (!out || !line || !AUTO_ANSWER.In(sim::AccountGroup(*line)).Read(stored))
        return false;
    out->enabled[*line] = stored.enabled;
    return true;
}

bool CAutoAnswerController::SetAutoAnswerDataByClickAction(const std::string& clickAction, const AutoAnswerData& data)
{
    const std::optional<int> line = LineOfClickAction(clickAction);
    // Writes one flag out of the caller's array; what the array holds for other lines is ignored.
    return line && AUTO_ANSWER.In(sim::AccountGroup(*line)).Write({data.enabled[*line]});
}

bool CAdvancedCallFeatureController::GetAutoRedialData(AdvancedCallFeatureAutoRedialData* out) const
{
    return AUTO_REDIAL.Read(out);
}

bool CAdvancedCallFeatureController::SetAutoRedialData(const AdvancedCallFeatureAutoRedialData& data)
{
    return AUTO_REDIAL.Write(data);
}

bool CAdvancedCallFeatureController::GetHotlineData(AdvancedCallFeatureHotlineData* out) const
{
    return HOTLINE.Read(out);
}

bool CAdvancedCallFeatureController::SetHotlineData(const AdvancedCallFeatureHotlineData& data)
{
    return HOTLINE.Write(data);
}

bool CAdvancedCallFeatureController::GetCallCompletionData(AdvancedCallFeatureCallCompletionData* out) const
{
    return CALL_COMPLETION.Read(out);
}

bool CAdvancedCallFeatureController::SetCallCompletionData(const AdvancedCallFeatureCallCompletionData& data)
{
    return CALL_COMPLETION.Write(data);
}

bool CAdvancedCallFeatureController::GetGeneralData(AdvancedCallFeatureGeneralData* out) const
{
    return GENERAL.Read(out);
}

bool CAdvancedCallFeatureController::SetGeneralData(const AdvancedCallFeatureGeneralData& data)
{
    return GENERAL.Write(data);
}

bool CIntercomController::GetIntercomData(IntercomData* out) const
{
    return INTERCOM.Read(out);
}

bool CIntercomController::SetIntercomData(const IntercomData& data)
{
    return INTERCOM.Write(data);
}

} // namespace NS_SETTING

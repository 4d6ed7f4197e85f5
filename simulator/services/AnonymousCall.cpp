/*
 * Loads and saves the anonymous-call settings of one account, which the caller names by a page
 * action rather than by an id. Both calls turn the action into an account id and then into that
 * account's group, inside which the shared record maps each field to its key. An action that names
 * no account slot yields false before any setting is read or written.
 */
#include "platform/AnonymousCall.h"

#include "simulator/services/Accounts.h"

namespace {

const sim::Record<AnonymousCallData> ANONYMOUS_CALL("AnonymousCall",
                                                    {{"LocalAnonymous", &AnonymousCallData::bLocalAnonymous},
                                                     {"SendCode", &AnonymousCallData::bSendAnonymousCode},
                                                     {"Reject", &AnonymousCallData::bAnonymousReject},
                                                     {"CallOnCode", &AnonymousCallData::strCallOnCode},
                                                     {"CallOffCode", &AnonymousCallData::strCallOffCode},
                                                     {"RejectOnCode", &AnonymousCallData::strRejectOnCode},
                                                     {"RejectOffCode", &AnonymousCallData::strRejectOffCode}});

} // namespace

bool NS_SETTING::CAnonymousCallController::GetAnonymousCallDataByClickAction(AnonymousCallData* data,
                                                                             const std::string& openAction) const
{
    const int id = sim::AccountIdOfAction(openAction);
    return sim::IsAccountId(id) && ANONYMOUS_CALL.In(sim::AccountGroup(id)).Read(data);
}

bool NS_SETTING::CAnonymousCallController::SetAnonymousCallDataByClickAction(const std::string& openAction,
                                                                             const AnonymousCallData& data)
{
    const int id = sim::AccountIdOfAction(openAction);
    // The range check has to come first: an action without an account gives -1, and && then skips
    // both AccountGroup and the write.
    return sim::IsAccountId(id) && ANONYMOUS_CALL.In(sim::AccountGroup(id)).Write(data);
}

#include "settings/frame/WholeWrites.h"

#include "platform/Config.h"
#include "settings/pages/common/Notes.h"

std::pair<bool, bool> StoreWhole(const std::function<bool()>& run)
{
    // A group of its own, whatever its caller holds open, so that its commit is the one that stores.
    const CConfigWriteGroupPause apart;
    CConfigWriteGroup writes;
    const bool done = run();
    const bool toldOfFailure = writes.HasFailed();
    const bool stored = writes.Commit();
    if (!stored && !toldOfFailure)
        SaveFailed();
    return {done, stored};
}

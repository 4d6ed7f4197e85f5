#include "settings/pages/common/PageLoad.h"

#include "platform/SubPage.h"

bool LoadInsteadOfSaving(CDlgBaseSubPage& page)
{
    if (page.LoadPageData())
        emit page.RefreshSoftkey();
    return false;
}

// The page classes that the shell can create by name, and those it cannot.
#include "settings/frame/BaseDialog.h"
#include "settings/frame/DialogFactory.h"
#include "tests/kernel/PageClasses.h"
#include "tests/support/PhoneTest.h"

#include <memory>

namespace {

// The shell builds these itself.
const char* const UNREGISTERED[] = {"CDlgNetworkPCPort", "CDlgStatusRTP", "CDlgMulticastPaingList",
                                    "CDlgMulticastPagingGroupEdit", "CDlgPreviewPictureFullScreen"};

using Registration = test::PhoneTest;

} // namespace

TEST_F(Registration, EveryRegisteredClassIsCreatedByItsNameAndTheOthersAreNot)
{
    // A page added to the table or dropped from it fails here until this count is changed too.
    EXPECT_EQ(std::size(test::REGISTERED_PAGES), 81U);
    for (const char* name : test::REGISTERED_PAGES) {
        const std::unique_ptr<CBaseDialog> page(CDialogFactory::CreateClassByName(name));
        ASSERT_TRUE(page) << name;
        // A class without a Q_OBJECT of its own would report its base's name here.
        EXPECT_STREQ(page->metaObject()->className(), name);
        // Made while the first page is still alive, so equal pointers could only mean a shared
        // object, not a reused address.
        const std::unique_ptr<CBaseDialog> another(CDialogFactory::CreateClassByName(name));
        EXPECT_NE(page.get(), another.get()) << name;
    }
    for (const char* name : UNREGISTERED)
        EXPECT_FALSE(CDialogFactory::CreateClassByName(name)) << name;
}

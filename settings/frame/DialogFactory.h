// The table by which the shell creates windows from their class names.
#pragma once

#include <QString>

class CBaseDialog;

class CDialogFactory
{
public:
    using CreateFunction = CBaseDialog* (*)();

    // A name keeps the function it was first registered with.
    static void RegisterDialog(const QString& name, CreateFunction create);
    // A new window without a parent, or null for a name that is not registered.
    static CBaseDialog* CreateClassByName(const QString& name);
};

// The factory function of a page class.
template <typename Page>
CBaseDialog* CreateInstance()
{
    return new Page(nullptr);
}

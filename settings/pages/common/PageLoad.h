// What a page does once what it shows could not be read. Its load says so with a note rather than show blanks as if
// they were stored, and a Save there writes nothing but reads again, so that a retry succeeds once reading works.
#pragma once

class CDlgBaseSubPage;

// For SavePageData() of a page whose load failed. When the load works now, the page shows the stored values and the
// user saves again from there; otherwise the load tells the user once more. Always false: nothing was saved.
bool LoadInsteadOfSaving(CDlgBaseSubPage& page);

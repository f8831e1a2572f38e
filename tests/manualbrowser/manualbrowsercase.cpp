/*
 * Builds the browser in a fixed order: window, wiring, load of Main, then recording, so the
 * browser's own load is not among the records. Teardown stops recording first, unloads the viewer,
 * then destroys the window.
 */
#include "tests/manualbrowser/manualbrowsercase.h"

#include "manualbrowser/app/programwiring.h"
#include "manualbrowser/window/kavroacrobswindow.h"
#include "manualbrowser/window/program.h"
#include "shared/ui/application.h"

#include <QListWidget>
#include <QTest>

namespace suite::test {

ManualBrowserCase::ManualBrowserCase(bool recordWindows) : ProgramCase(Setup{})
{
    suite::installFontSubstitutions();
    m_window = std::make_unique<manualbrowser::frmKavroAcrobs>();
    manualbrowser::wireProgram(m_window.get());
    manualbrowser::windows().formLoad(manualbrowser::windowname::Main);
    if (recordWindows)
        ProgramCase::recordWindows(manualbrowser::windows());
}

ManualBrowserCase::~ManualBrowserCase()
{
    // The viewer is unloaded for real, before the browser goes.
    stopRecording();
    manualbrowser::windows().unload(manualbrowser::windowname::Document);
    m_window.reset();
}

bool ManualBrowserCase::showActive()
{
    m_window->show();
    m_window->activateWindow();
    return QTest::qWaitForWindowActive(m_window.get());
}

void ManualBrowserCase::clickTopic(int topic)
{
    QListWidget *list = m_window->list();
    // The topic must be in view before it can be clicked. visualItemRect gives viewport
    // coordinates, so the click goes to the viewport.
    list->scrollToItem(list->item(topic));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(topic)).center());
}

}  // namespace suite::test

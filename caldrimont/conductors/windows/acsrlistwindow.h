#pragma once

// The conductor list window "Current List of conductors": the 20 active
// conductors with their codes, copper-equivalent areas and names, so that a
// user typing a conductor code can look it up. It only displays.

#include "caldrimont/state/linestate.h"
#include "shared/ui/registry.h"
#include "shared/ui/window.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace caldrimont {

class AcsrList : public QWidget {
    Q_OBJECT
public:
    explicit AcsrList(QWidget *parent = nullptr);

    // The list text as assigned (CR LF line ends).
    QString listText() const { return m_text; }
    void setListText(const QString &text);

    QPlainTextEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_text;
};

// The one list window; once built it stays loaded (hidden when closed) to
// exit.
suite::WindowSlot<AcsrList> &acsrListSlot();
// The window, loaded hidden when it is not loaded yet.
AcsrList *acsrList();
// Writes conductorListText(CondTable) into the list window; one not loaded
// yet is built with it when first used.
void FillConductorList();
// What the "Cond. codes" buttons and the Check Data menu do: show the window
// (modeless), then FillConductorList.
void showConductorList();

// The window's entry in the registry (windowname::acsrList): shown by
// showConductorList; an update (no value) is FillConductorList; closing it
// only hides it.
suite::WindowRegistry::Entry acsrListEntry();

}  // namespace caldrimont

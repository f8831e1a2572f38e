#pragma once

#include "caldrimont/results/auditreport.h"
#include "shared/ui/registry.h"
#include "shared/ui/workwindow.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace caldrimont {

// The energy-audit report of an existing overhead line and of the most
// economical conductor that could replace it, built from the result files
// while the window loads.
class CreateReport : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit CreateReport(QWidget *parent = nullptr);

    // The load sequence. False when the report was abandoned or failed: the
    // caller then destroys the window (the main window is shown again).
    bool Form_Load();
    bool abandoned() const { return m_abandoned; }

    void ShowNextClick();
    void PageDoubleClicked(int page);  // 1, 2 or 3
    void SaveReportClick();
    void Home();
    int visiblePage() const;
    QString pageText(int page) const;  // with CR LF line ends
    const AuditFigures &figures() const { return m_figures; }
    const ExistingCaseData &existingCase() const { return m_existing; }
    const ProposedCaseData &proposedCase() const { return m_proposed; }

    QPlainTextEdit *Text2;
    std::array<QLineEdit *, 10> Text1{};
    std::array<QLineEdit *, 6> Text6{};
    QPlainTextEdit *Text3, *Text4, *Text5;
    QPushButton *SaveReport, *ShowNext;
    QLabel *Label3;
    QAction *Exitz, *Homez, *ShowNexttz, *SaveReportz, *Aboutz, *Helpz;

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void buildMenus();
    void buildNameAndButtons(QWidget *client);
    void buildCaseBoxes(QWidget *client);
    void buildPages(QWidget *client);
    void showCaseBoxes();
    bool abandon();  // the load gives up: false
    void restoreBox(QLineEdit *box);
    void showPage(int page);
    void setPage(int page, const QString &text);
    void rebuildPage1();
    void instructionText();

    bool m_changeGuard = true;
    bool m_abandoned = false;
    bool m_loaded = false;
    std::array<QString, 10> SavedProposedTexts;
    std::array<QString, 6> SavedExistingTexts;
    qint16 PageCounter = 0;
    ExistingCaseData m_existing;
    ProposedCaseData m_proposed;
    ReportDiscovery m_discovery;
    AuditFigures m_figures;
    std::array<QString, 3> m_pages;
};

// Opens the report from the main window: builds it, and shows it unless it
// abandoned itself, in which case the main window is shown again.
void openAuditReport();
// The registry's entry of the report: it is only ever opened afresh, so it
// is never loaded on its own.
suite::WindowRegistry::Entry auditReportEntry();

}  // namespace caldrimont

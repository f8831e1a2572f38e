// What a screen reader is given of the suite's plain widgets, whatever Qt
// asked for before they took their final form.

#include "shared/ui/accessibility.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { suite::access::install(); }

    // A plain widget made a window after its interface was made is announced
    // as a window all the same.
    void plainWidgetBecomesWindow()
    {
        QWidget owner;
        auto *list = new QWidget(&owner);
        list->setWindowTitle(QStringLiteral("Current List of Cables"));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(list);
        QVERIFY(a);
        QVERIFY(a->role() != QAccessible::Window);
        list->setWindowFlags(Qt::Window);
        list->show();
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name),
                 QStringLiteral("Current List of Cables"));
    }

    // A label made a choice after Qt made its interface (its text set, a
    // name given) gets the choice's interface, with the press action.
    void choiceAfterInterfaceMade()
    {
        QWidget window;
        auto *caption = new QLabel(QStringLiteral("Dd0"), &window);
        caption->setAccessibleName(QStringLiteral("Dd0"));
        QCOMPARE(QAccessible::queryAccessibleInterface(caption)->role(), QAccessible::StaticText);
        int chosen = 0;
        suite::access::choice(caption, [&chosen] { ++chosen; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(caption);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Dd0"));
        QVERIFY(a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(chosen, 1);
        QTest::keyClick(caption, Qt::Key_Space);
        QCOMPARE(chosen, 2);
        // Hidden, it can be neither pressed nor chosen by key.
        caption->hide();
        QVERIFY(a->actionInterface()->actionNames().isEmpty());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(chosen, 2);
    }

    // A button or check box offers its press only while it is on view and
    // enabled.
    void buttonsOnViewOnly_data()
    {
        QTest::addColumn<bool>("check");
        QTest::newRow("button") << false;
        QTest::newRow("check box") << true;
    }
    void buttonsOnViewOnly()
    {
        QFETCH(bool, check);
        QWidget window;
        auto *frame = new QWidget(&window);
        QAbstractButton *b = check ? static_cast<QAbstractButton *>(new QCheckBox(QStringLiteral("&Keep"), frame))
                                   : new QPushButton(QStringLiteral("&Keep"), frame);
        int clicks = 0;
        connect(b, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(b);
        QCOMPARE(a->role(), check ? QAccessible::CheckBox : QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Keep"));
        const QString press =
            check ? QAccessibleActionInterface::toggleAction() : QAccessibleActionInterface::pressAction();
        QVERIFY(a->actionInterface()->actionNames().contains(press));
        a->actionInterface()->doAction(press);
        QCOMPARE(clicks, 1);
        QCOMPARE(a->state().checked, check);

        frame->hide();
        QVERIFY(a->state().invisible);
        QVERIFY(a->actionInterface()->actionNames().isEmpty());
        a->actionInterface()->doAction(press);
        frame->show();
        b->setEnabled(false);
        QVERIFY(a->actionInterface()->actionNames().isEmpty());
        a->actionInterface()->doAction(press);
        QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

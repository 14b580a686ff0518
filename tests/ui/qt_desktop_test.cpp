// The real hand-over to the desktop, with stand-ins for xdg-open on the
// PATH: one that takes what it is given and ends, two that fail at once
// (status 3: no application, 4: the opening failed), one that stays running
// as xdg-open does while the viewer it started is open, one that crashes.
#include "app_fixture.h"
#include "support/temp_dir.h"
#include "ui/platform/qt_desktop.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

using Kind = HandOverFailure::Kind;

// The script of an opener that writes its arguments, one a line, to "args"
// beside itself, then does `then`.
QByteArray opener_script(const char* then) {
    return QByteArray("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args\"\n") + then +
           '\n';
}

struct Opener {
    const char* name;
    const char* then;
    std::optional<HandOverFailure> failure;
    const char* print_reason; // in FR, %1 the file
    const char* mail_reason;  // in FR
    bool stays = false;
};

const Opener OPENERS[] = {
    {"takes_it", "exit 0", std::nullopt, nullptr, nullptr},
    {"no_application", "exit 3", HandOverFailure{Kind::exit_status, 3},
     "Aucune application n'a été trouvée pour ouvrir %1.",
     "Aucun programme de messagerie n'a été trouvé."},
    {"opening_failed", "exit 4", HandOverFailure{Kind::exit_status, 4},
     "L'application choisie par le bureau n'a pas pu l'ouvrir.",
     "L'application choisie par le bureau n'a pas pu l'ouvrir."},
    {"stays_running", "exec sleep 5 >/dev/null 2>&1", std::nullopt, nullptr, nullptr, true},
    {"crashes", "kill -SEGV $$", HandOverFailure{Kind::crashed},
     "Le programme d'ouverture du bureau (xdg-open) s'est arrêté avant la fin.",
     "Le programme d'ouverture du bureau (xdg-open) s'est arrêté avant la fin."},
};

// Puts an opener first on the PATH while it lives.
class FakeOpener {
public:
    explicit FakeOpener(const Opener& opener) : previous_path_(qgetenv("PATH")) {
        const QString path = dir_.write("xdg-open", opener_script(opener.then));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(dir_.path()) + ':' + previous_path_);
    }
    ~FakeOpener() { qputenv("PATH", previous_path_); }
    // The arguments it was started with, or nothing when it never ran.
    QStringList arguments() const {
        QFile file(dir_.file("args"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QByteArray previous_path_;
    TempDir dir_;
};

// A wait that a staying opener outlasts at once; the others end within the
// full wait, whatever the machine's load.
std::chrono::milliseconds wait_for(const Opener& opener) {
    return opener.stays ? std::chrono::milliseconds(200) : HAND_OVER_WAIT;
}

// Waits until the opener wrote what it was given: a staying one may not
// have done so when the wait is over.
QStringList arguments_of(const FakeOpener& fake) {
    QStringList arguments;
    (void)QTest::qWaitFor([&] { return !(arguments = fake.arguments()).isEmpty(); }, 5000);
    return arguments;
}

// The shape the program's windows show in place of their own cursors, or
// nothing when they show their own.
std::optional<Qt::CursorShape> cursor_over_the_windows() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

} // namespace

TEST(QtDesktop, ReportsOnlyAHandOverThatHappened) {
    // A path and a URL that a shell would take apart or run.
    const QString path = QStringLiteral("/tmp/a b/$(touch x); 'c'.pdf");
    const QByteArray url = "mailto:?subject=recipe&body=%0ATotal";
    for (const Opener& opener : OPENERS) {
        for (const bool file : {true, false}) {
            const FakeOpener fake(opener);
            QtDesktop desktop(wait_for(opener));
            const std::optional<HandOverFailure> failure =
                file ? desktop.open_file(path) : desktop.open_url(url);
            EXPECT_EQ(failure, opener.failure) << opener.name << " file " << file;
            EXPECT_EQ(arguments_of(fake), QStringList(file ? path : QString::fromLatin1(url)))
                << opener.name << " file " << file;
            EXPECT_EQ(cursor_over_the_windows(), std::nullopt) << opener.name << " file " << file;
        }
    }
}

TEST(QtDesktop, WithoutAnOpenerNothingIsStarted) {
    const TempDir empty;
    const QByteArray previous = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    QtDesktop desktop;
    EXPECT_EQ(desktop.open_file(QStringLiteral("/tmp/x.pdf")), HandOverFailure{Kind::not_started});
    EXPECT_EQ(desktop.open_url("mailto:?subject=recipe"), HandOverFailure{Kind::not_started});
    EXPECT_EQ(cursor_over_the_windows(), std::nullopt);
    qputenv("PATH", previous);
}

// While it waits the window goes on with its events, but takes no input.
TEST(QtDesktop, TheWaitTakesNoInputButKeepsTheWindowGoing) {
    const FakeOpener fake(*std::find_if(std::begin(OPENERS), std::end(OPENERS),
                                        [](const Opener& o) { return o.stays; }));
    QLineEdit field(QStringLiteral("0"));
    field.show();
    bool timer_ran = false;
    QString text_during_wait;
    QTimer::singleShot(20, &field, [&] {
        QTest::keyClicks(&field, "5");
        QTest::mouseDClick(&field, Qt::LeftButton);
        timer_ran = true;
    });
    std::optional<Qt::CursorShape> cursor_during_wait;
    QTimer::singleShot(100, &field, [&] {
        text_during_wait = field.text();
        cursor_during_wait = cursor_over_the_windows();
    });
    QtDesktop(std::chrono::milliseconds(300)).open_file(QStringLiteral("/tmp/x.pdf"));
    EXPECT_TRUE(timer_ran);
    EXPECT_EQ(text_during_wait, "0");
    EXPECT_EQ(cursor_during_wait, Qt::BusyCursor);
    EXPECT_EQ(cursor_over_the_windows(), std::nullopt);
    EXPECT_EQ(field.text(), "0");
    QTest::keyClicks(&field, "5");
    EXPECT_EQ(field.text(), "05");
}

namespace {

// The main window with the real desktop and recording dialogs.
class HandOver : public ::testing::Test {
protected:
    void start(const Opener& opener) {
        desktop = std::make_unique<QtDesktop>(wait_for(opener));
        root = new QWidget;
        app = std::make_unique<IngredientApp>(root, AppServices{data, dialogs, *desktop, 1});
    }
    void TearDown() override {
        delete root.data();
        app.reset();
    }
    ReferenceData data = small_reference_data();
    FakeDialogs dialogs;
    std::unique_ptr<QtDesktop> desktop;
    QPointer<QWidget> root;
    std::unique_ptr<IngredientApp> app;
};

const QString PRINT_ERROR = QStringLiteral("Impossible d'ouvrir le PDF pour l'impression. "
                                           "Vérifiez les associations de fichiers PDF. ");

} // namespace

TEST_F(HandOver, PrintConfirmsOnlyAPdfThatTheDesktopTook) {
    for (const Opener& opener : OPENERS) {
        const FakeOpener fake(opener);
        start(opener);
        dialogs.answers = {"Brood"};
        app->print_document();
        const QStringList handed = arguments_of(fake);
        ASSERT_EQ(handed.size(), 1) << opener.name;
        EXPECT_EQ(cursor_over_the_windows(), std::nullopt) << opener.name;
        const QString& path = handed[0];
        EXPECT_TRUE(QFile::exists(path)) << opener.name; // kept in every case
        QFile::remove(path);
        ASSERT_EQ(dialogs.shown.size(), 1u) << opener.name;
        const FakeDialogs::Shown& box = dialogs.shown[0];
        if (!opener.failure) {
            EXPECT_EQ(box.kind, "info") << opener.name;
            EXPECT_EQ(box.message, "PDF opened for printing: " + path) << opener.name;
        } else {
            EXPECT_EQ(box.kind, "error") << opener.name;
            EXPECT_EQ(box.title, "Erreur") << opener.name;
            EXPECT_EQ(box.message, PRINT_ERROR + QString::fromUtf8(opener.print_reason).arg(path))
                << opener.name;
        }
        dialogs.shown.clear();
        TearDown();
    }
}

TEST_F(HandOver, MailSaysNothingWhenTheDraftWasTakenAndWhyWhenNot) {
    for (const Opener& opener : OPENERS) {
        const FakeOpener fake(opener);
        start(opener);
        app->send_email();
        EXPECT_EQ(arguments_of(fake),
                  QStringList("mailto:?subject=recette&body=%0APoids%20total%20%3A%200%20g"))
            << opener.name;
        EXPECT_EQ(cursor_over_the_windows(), std::nullopt) << opener.name;
        if (!opener.failure) {
            EXPECT_TRUE(dialogs.shown.empty()) << opener.name;
        } else {
            ASSERT_EQ(dialogs.shown.size(), 1u) << opener.name;
            EXPECT_EQ(dialogs.shown[0].kind, "error") << opener.name;
            EXPECT_EQ(dialogs.shown[0].title, "Erreur") << opener.name;
            EXPECT_EQ(dialogs.shown[0].message, "Le brouillon du message n'a pas pu être ouvert. " +
                                                    QString::fromUtf8(opener.mail_reason))
                << opener.name;
        }
        dialogs.shown.clear();
        TearDown();
    }
}

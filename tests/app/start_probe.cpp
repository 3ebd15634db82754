// A plugin the start-up test has the program itself load (Qt loads the
// generic plugins named in QT_QPA_GENERIC_PLUGINS), to act in the running
// program as its user does: it chooses English at the language choice,
// answers each message, and says on standard output, a "key value" line
// each, what the program showed, then ends the run:
//   desktop-file D, application A, window-icon yes|no   (the language window)
//   message TEXT                                         (each message)
//   status TEXT                                          (the main window's status line)
#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

namespace {

// One line each: a line break in the value is written as "\n".
void Say(const char* key, QString value) {
  std::printf("%s %s\n", key, value.replace('\n', QStringLiteral("\\n")).toUtf8().constData());
  std::fflush(stdout);
}

template <typename W>
W* Shown(const char* name) {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* found = qobject_cast<W*>(w); found && found->objectName() == name && found->isVisible()) return found;
  return nullptr;
}

class StartProbe : public QObject {
 public:
  StartProbe() {
    connect(&tick_, &QTimer::timeout, this, &StartProbe::Look);
    tick_.start(20);
  }

 private:
  void Look() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Say("message", box->text());
      answered_ = true;
      box->accept();
      return;
    }
    if (!chosen_) {
      if (QToolButton* english = Shown<QToolButton>("Picture4")) {
        Say("desktop-file", QGuiApplication::desktopFileName());
        Say("application", QCoreApplication::applicationName());
        Say("window-icon", english->window()->windowIcon().isNull() ? "no" : "yes");
        chosen_ = true;
        english->click();
      }
      return;
    }
    const QLineEdit* status = Shown<QLineEdit>("Text1");
    if (!status) return;
    if (!mainShown_.isValid()) {
      mainShown_.start();
      first_ = status->text();
    }
    // Done once the workbook has been read (the line has changed, or a
    // message came), or when long enough nothing has come.
    if (status->text() == first_ && !answered_ && mainShown_.elapsed() < 10000) return;
    Say("status", status->text());
    tick_.stop();
    QCoreApplication::exit(0);
  }

  QTimer tick_;
  bool chosen_ = false, answered_ = false;
  QElapsedTimer mainShown_;
  QString first_;
};

}  // namespace

class StartProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "start_probe.json")

 public:
  QObject* create(const QString&, const QString&) override { return new StartProbe; }
};

#include "start_probe.moc"

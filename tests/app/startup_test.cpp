// The program as the desktop starts it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace morvadel {
namespace {

constexpr unsigned long long kFileSizeBit = 1ull << (SIGXFSZ - 1);

// One mask of a process's status in /proc ("SigIgn": the signals it
// ignores, "SigCgt": those it catches); false once it has gone.
bool SignalMask(pid_t pid, const std::string& key, unsigned long long& mask) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0) {
      mask = std::stoull(line.substr(key.size() + 1), nullptr, 16);
      return true;
    }
  return false;
}

// A write past a file-size limit must fail, to be reported as a full disk,
// not end the run with its unsaved workbook: the program catches SIGXFSZ
// from its start, whoever started it.
TEST(StartUp, TheProgramCatchesTheSignalOfTheFileSizeLimit) {
  int ready[2];
  ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_DFL);  // as a desktop starts a program, not as this test program runs
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::execl(MORVADEL_PROGRAM, MORVADEL_PROGRAM, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The pipe closes when the program has taken the child's place.
  ::close(ready[1]);
  char byte;
  while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
  }
  ::close(ready[0]);

  unsigned long long mask = 0;
  bool running = true, caught = false;
  // The program sets it up first of all; a generous wait for a loaded machine.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (running && !caught && std::chrono::steady_clock::now() < deadline) {
    running = SignalMask(pid, "SigCgt", mask) && ::waitpid(pid, nullptr, WNOHANG) == 0;
    caught = running && (mask & kFileSizeBit) != 0;
    if (!caught) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  EXPECT_TRUE(running) << "the program ended at start-up";
  EXPECT_TRUE(caught) << "SigCgt " << std::hex << mask;
}

// A program the run starts (the spreadsheet program and the document viewer
// of the exports, the desktop's query for them) gets the system's default
// for the file-size signal: the run's own way of meeting the limit is not
// passed on. The shell reports its own masks, as Qt starts it: waited for,
// and detached as the desktop opener starts the viewer.
TEST(StartUp, ProgramsTheRunStartsGetTheDefaultForTheFileSizeSignal) {
  struct sigaction own {};
  ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &own), 0);
  ASSERT_NE(own.sa_handler, SIG_DFL) << "this test program is set up as the program is";

  const QString script = QStringLiteral(
      "while read -r key value; do case $key in SigIgn:|SigCgt:) echo \"$key $value\";; esac; done "
      "</proc/$$/status; echo end");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const bool detached : {false, true}) {
    QProcess process;
    process.setProgram("/bin/sh");
    process.setArguments({"-c", script});
    QString said;
    if (detached) {
      const QString out = dir.filePath("masks");
      process.setStandardOutputFile(out);
      ASSERT_TRUE(process.startDetached());
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (!said.contains("end") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QFile file(out);
        if (file.open(QIODevice::ReadOnly)) said = QString::fromUtf8(file.readAll());
      }
    } else {
      process.start();
      ASSERT_TRUE(process.waitForFinished(60000));
      said = QString::fromUtf8(process.readAllStandardOutput());
    }
    ASSERT_TRUE(said.contains("end")) << "detached " << detached << ": " << said.toStdString();
    for (const QString& key : {QStringLiteral("SigIgn"), QStringLiteral("SigCgt")}) {
      const QRegularExpressionMatch m = QRegularExpression(key + ": ([0-9a-f]+)").match(said);
      ASSERT_TRUE(m.hasMatch()) << said.toStdString();
      EXPECT_EQ(m.captured(1).toULongLong(nullptr, 16) & kFileSizeBit, 0u)
          << (detached ? "detached: " : "waited for: ") << key.toStdString() << " " << m.captured(1).toStdString();
    }
  }
}

// The program as the desktop starts it for a workbook (by its name relative
// to the folder it is started in), and its user choosing English: a probe
// the program loads does the choosing and answers each message (see
// start_probe.cpp). What the probe said, by key, in order.
struct ProbedRun {
  std::map<std::string, std::vector<std::string>> said;
  std::string workbook;  // the workbook's absolute name
  std::string err;
};

ProbedRun RunWithWorkbookAndChooseEnglish(const QTemporaryDir& dir) {
  ProbedRun run;
  const QString workbook = dir.filePath("hand_edited.eka");
  run.workbook = QFileInfo(workbook).absoluteFilePath().toStdString();
  if (!QFile::copy(MORVADEL_FIXTURES "/hand_edited.eka", workbook)) {
    run.err = "the workbook could not be copied";
    return run;
  }
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("QT_PLUGIN_PATH", MORVADEL_PROBE_PLUGINS);
  env.insert("QT_QPA_GENERIC_PLUGINS", "morvadelstartprobe");
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(dir.path());
  program.start(MORVADEL_PROGRAM, {"hand_edited.eka"});
  // The probe ends the run; a generous wait for a loaded machine.
  if (!program.waitForFinished(120000)) program.kill();
  program.waitForFinished();
  run.err = program.readAllStandardError().toStdString();
  std::istringstream out(program.readAllStandardOutput().toStdString());
  for (std::string line; std::getline(out, line);) {
    const size_t space = line.find(' ');
    run.said[line.substr(0, space)].push_back(space == std::string::npos ? "" : line.substr(space + 1));
  }
  return run;
}

// main hands the workbook named on its command line to the main window,
// which reads it once the language is chosen: its name (made absolute) in
// the status line, and the warning about its one amount that does not read.
TEST(StartUp, AWorkbookNamedOnTheCommandLineIsOpenedAfterTheLanguageChoice) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ProbedRun run = RunWithWorkbookAndChooseEnglish(dir);
  ASSERT_EQ(run.said.count("desktop-file"), 1u) << "the language window was not reached\n" << run.err;
  EXPECT_EQ(run.said["status"], std::vector<std::string>{run.workbook}) << run.err;
  ASSERT_EQ(run.said["message"].size(), 1u) << run.err;
  EXPECT_EQ(run.said["message"][0].rfind("The workbook was opened, but some of its amounts", 0), 0u)
      << run.said["message"][0];
}

// The desktop ties a window to its menu entry by the entry's name (Wayland's
// app id, the desktop file name) or by the entry's StartupWMClass, which
// must be the class of the windows, which Qt takes from the application's
// name; and the windows carry the program's icon.
TEST(StartUp, TheWindowsBelongToTheMenuEntry) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ProbedRun run = RunWithWorkbookAndChooseEnglish(dir);
  ASSERT_EQ(run.said.count("desktop-file"), 1u) << "the language window was not reached\n" << run.err;
  const QFileInfo entry(MORVADEL_DESKTOP_ENTRY);
  EXPECT_EQ(run.said["desktop-file"][0], entry.completeBaseName().toStdString());
  std::string wmClass;
  std::ifstream lines(MORVADEL_DESKTOP_ENTRY);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("StartupWMClass=", 0) == 0) wmClass = line.substr(15);
  EXPECT_EQ(run.said["application"], std::vector<std::string>{wmClass});
  EXPECT_EQ(run.said["window-icon"], std::vector<std::string>{"yes"});
}

}  // namespace
}  // namespace morvadel

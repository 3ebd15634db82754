/*
 * The first window, where the user picks the program's language. Two picture buttons, Croatian and
 * English, are centred in one row under a banner and a bilingual prompt. A click stores the
 * language in the shared state `s_` and fills the summary labels in that language. For Croatian it
 * also installs Qt's own translation, and then asks the navigator to show the main window. Closing
 * the window ends the program.
 */
#include "shell/form1.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLibraryInfo>
#include <QTranslator>
#include <QVBoxLayout>

#include "model/labels.h"
#include "platform/navigator.h"

namespace morvadel {

// Equal stretches on both ends of the button row keep the two buttons centred, 40 pixels apart,
// however wide the window is.
Form1::Form1(AppContext& ctx) : Form(ctx, FormId::Form1) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 16);
  Picture1 = new BannerPicture(kEnglish, QSize(620, 90), this);
  layout->addWidget(Picture1);
  auto* prompt = new QLabel("Odaberite jezik  ·  Choose the language", this);
  prompt->setAlignment(Qt::AlignCenter);
  layout->addSpacing(12);
  layout->addWidget(prompt);
  auto* row = new QHBoxLayout;
  Picture6 = new PictureButton(IconKind::Croatian, this, 72);
  Picture4 = new PictureButton(IconKind::English, this, 72);
  // Named for the start-up test, which clicks one in the running program.
  Picture6->setObjectName("Picture6");
  Picture4->setObjectName("Picture4");
  row->addStretch();
  row->addWidget(Picture6);
  row->addSpacing(40);
  row->addWidget(Picture4);
  row->addStretch();
  layout->addLayout(row);
  connect(Picture6, &QToolButton::clicked, this, &Form1::Picture6_Click);
  connect(Picture4, &QToolButton::clicked, this, &Form1::Picture4_Click);
}

void Form1::Form_Load() {
  Picture6->setToolTip(" Program na hrvatskom jezku ");
  Picture4->setToolTip(" Enter ");
}

// The language is stored before `Show`, because the main window picks its texts by `s_.Language`
// when it loads.
void Form1::Picture6_Click() {
  s_.Language = kCroatian;
  FillSummaryLabelsHr(s_);
  InstallQtTranslation(kCroatian);
  ctx_.nav.Show(FormId::Form2a);
}

void Form1::Picture4_Click() {
  s_.Language = kEnglish;
  FillSummaryLabelsEn(s_);
  // For English this call returns at once.
  InstallQtTranslation(kEnglish);
  ctx_.nav.Show(FormId::Form2a);
}

// Closing the language choice ends the program: there is nothing to save.
void Form1::CloseBox() { ctx_.nav.Quit(); }

// Installs Qt's Croatian translation at most once per process, and not at all without an
// application object. The static pointer is set before loading, so a failed load is never retried.
// The translator's parent is the application, which owns it.
void InstallQtTranslation(int16_t language) {
  if (language != kCroatian || !QCoreApplication::instance()) return;
  static QTranslator* translator = nullptr;
  if (translator) return;
  translator = new QTranslator(QCoreApplication::instance());
  if (translator->load("qtbase_hr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}

}  // namespace morvadel

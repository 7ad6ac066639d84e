// Pictures for the README, made by the program itself: the main window of
// the first check (an IPE 300 column) and the first page of its report, in
// Polish and in English. Usage: screenshots PROGRAM_FOLDER OUTPUT_FOLDER.
// The program folder is copied to a scratch folder first, so the run
// changes no one's settings.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <iostream>

#include "app/core/controls.h"
#include "app/qt_port.h"
#include "app/vqconfig.h"
#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"

namespace fs = std::filesystem;

namespace {

class Port_zdjec : public app::QtPort {
public:
    void sygnal() override {}
};

// Answers the buckling-length dialog with OK and photographs the results
// window once its pages are in.
class Fotograf : public QObject {
public:
    Fotograf(QString cel, QString jezyk) : cel_(std::move(cel)), jezyk_(std::move(jezyk)) {
        connect(&t_, &QTimer::timeout, this, [this] { tik(); });
        t_.start(100);
    }
    bool zrobione = false;

private:
    void tik() {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) return;
        if (m->objectName() == "Vq_Hm8A") {
            for (auto* b : m->findChildren<QAbstractButton*>())
                if (b->objectName().startsWith("cmdOK(") && b->isVisible()) {
                    QTimer::singleShot(0, b, [b] { b->click(); });
                    return;
                }
        } else if (m->objectName() == "Vq_Wyniki") {
            QWidget* strony = m->findChild<QWidget*>("Picture2");
            if (!strony || strony->height() < 200) return;
            if (++czekanie_ < 5) return;  // the first page drawn
            const int szer = strony->width();
            strony->grab(QRect(0, 0, szer, std::min(strony->height(), szer * 297 / 210 + 24)))
                .scaledToWidth(760, Qt::SmoothTransformation)
                .save(cel_ + "/report_page_" + jezyk_ + ".png");
            zrobione = true;
            QTimer::singleShot(0, m, [m] { m->close(); });
        } else {
            std::cerr << "unexpected window " << m->objectName().toStdString() << "\n";
            QTimer::singleShot(0, m, [m] { m->close(); });
        }
    }
    QString cel_, jezyk_;
    QTimer t_;
    int czekanie_ = 0;
};

void ustaw(QLineEdit* e, const QString& t) {
    e->setText(t);
    emit e->editingFinished();
}

bool zdjecia(const fs::path& folder, const QString& cel, int jezyk) {
    core::ustaw_folder_programu(folder);
    core::Model model;
    Port_zdjec port;
    VqConfig okno(model, port);
    port.ustaw_rodzica(&okno);
    okno.Form_Load();
    okno.show();
    // Step 1: the language; step 2: the task and the titles.
    (jezyk == 1 ? okno.optGB : okno.optPL)->click();
    okno.SSTab1->setCurrentIndex(1);
    ustaw(okno.Text2, jezyk == 1 ? "Hall A, column C1" : "Hala A, słup S1");
    okno.optZadanie[1]->click();
    // Step 3: the section and the steel.
    okno.SSTab1->setCurrentIndex(3);
    okno.cmbDTWA->click();
    okno.cmbTypI->setCurrentIndex(okno.cmbTypI->findText("IPE"));
    okno.cmbSize->setCurrentIndex(okno.cmbSize->findText("300"));
    okno.optStal[0]->click();
    // Step 4: the forces.
    okno.SSTab1->setCurrentIndex(4);
    const char* sily[10] = {"-500", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    for (int i = 0; i < 10; ++i) ustaw(okno.Text5[i], sily[i]);
    // Step 5: the member's lengths.
    okno.SSTab1->setCurrentIndex(5);
    ustaw(okno.Text7[0], "4000");
    ustaw(okno.Text7[1], "4000");
    okno.cmbCharobcy[0]->setCurrentIndex(0);
    okno.cmbCharobcy[1]->setCurrentIndex(0);
    okno.SSTab1->setCurrentIndex(4);
    QApplication::processEvents();
    const QString j = jezyk == 1 ? "en" : "pl";
    okno.grab().save(cel + "/main_window_" + j + ".png");
    Fotograf f(cel, j);
    okno.cmdOK_Click();
    okno.close();
    return f.zrobione;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::cerr << "usage: screenshots PROGRAM_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    app::Ustaw_styl_programu(app);
    core::ustaw_separator_dziesietny('.');
    const fs::path zrodlo = argv[1];
    const fs::path folder = fs::temp_directory_path() / "quorzel_screenshots";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& e : fs::directory_iterator(zrodlo))
        if (e.is_regular_file()) fs::copy_file(e.path(), folder / e.path().filename());
    const QString cel = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(cel);
    bool dobrze = true;
    for (int jezyk : {0, 1}) dobrze = zdjecia(folder, cel, jezyk) && dobrze;
    fs::remove_all(folder);
    if (!dobrze) std::cerr << "the report page was not photographed\n";
    return dobrze ? 0 : 1;
}

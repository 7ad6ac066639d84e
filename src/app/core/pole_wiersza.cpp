#include "app/core/pole_wiersza.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

#include "core/settings.h"

namespace app {

namespace {

// Passes every text, with its line breaks made blanks (CR LF counts as
// one) and other control characters too; the cursor keeps its place.
class Jeden_wiersz : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& tekst, int& kursor) const override {
        bool zmiana = false;
        for (QChar c : tekst)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F) zmiana = true;
        if (!zmiana) return Acceptable;
        QString wynik;
        wynik.reserve(tekst.size());
        int nowy_kursor = kursor;
        for (int i = 0; i < tekst.size(); ++i) {
            const QChar c = tekst[i];
            if (c == u'\r' && i + 1 < tekst.size() && tekst[i + 1] == u'\n') {
                if (i < kursor) --nowy_kursor;  // the pair gives one blank
                continue;
            }
            wynik += c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(u' ') : c;
        }
        tekst = wynik;
        kursor = std::clamp(nowy_kursor, 0, static_cast<int>(tekst.size()));
        return Acceptable;
    }
};

}  // namespace

void Pole_jednowierszowe(QLineEdit* pole) {
    pole->setValidator(new Jeden_wiersz(pole));
    // A text set before the validator came is made one line as well.
    if (const QString t = pole->text(); !t.isEmpty())
        pole->setText(QString::fromStdString(core::Jeden_wiersz(t.toStdString())));
}

}  // namespace app

// Windows opened by name through the port. Each window registers its
// opener in its own source file:
//   QUORZEL_OKNO(Vq_Hm4) { Vq_Hm4 w(model, port, parent); w.exec(); }
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;
namespace core {
struct Model;
class Port;
}  // namespace core

namespace app {

using Otwieracz = std::function<void(core::Model& model, core::Port& port, QWidget* parent)>;

bool zarejestruj_okno(const std::string& nazwa, Otwieracz otwieracz);
const Otwieracz* znajdz_okno(const std::string& nazwa);
// The names of every window registered, in order of name.
std::vector<std::string> nazwy_okien();

}  // namespace app

#define QUORZEL_OKNO(NAZWA)                                                                                    \
    static void quorzel_otworz_##NAZWA(core::Model& model, core::Port& port, QWidget* parent);                 \
    static const bool quorzel_rejestr_##NAZWA = ::app::zarejestruj_okno(#NAZWA, &quorzel_otworz_##NAZWA);      \
    static void quorzel_otworz_##NAZWA([[maybe_unused]] core::Model& model, [[maybe_unused]] core::Port& port, \
                                       [[maybe_unused]] QWidget* parent)

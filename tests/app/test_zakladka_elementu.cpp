// The member tab of the main window follows the task: switched on at
// start-up for a stored member task and by choosing the member check,
// with the member data of both planes shown. With QUORZEL_GRAB_DIR set, the
// tab is also saved there as a PNG in both languages.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cstdlib>

#include "app/core/controls.h"
#include "app/vqconfig.h"
#include "core/model.h"
#include "scripted_port.h"
#include "window_support.h"

namespace {

TEST(MemberTab, OnForAStoredMemberTaskAndShowsThePlanes) {
    for (int jezyk : {0, 1}) {
        window_support::aplikacja();
        window_support::Folder_programu folder("zakladka_elementu");
        folder.ustawienia({{1, jezyk ? " 1            jezyk" : " 0            jezyk"},
                           {32, " 1 "},
                           {27, " 0             4500          3200          3000         Charobcs_Lycr_Lzcr_Lscr"},
                           {25, " 1             0            0.00          0.00          Charobcy_z_Msy_z"}});
        core::Model model;
        testing_support::ScriptedPort port;
        VqConfig w(model, port);
        w.Form_Load();
        w.show();
        EXPECT_EQ(model.Zadanie, 1);
        EXPECT_TRUE(w.SSTab1->czynna(5));
        EXPECT_TRUE(w.Text5[6]->isEnabled());
        w.SSTab1->setCurrentIndex(5);
        EXPECT_EQ(w.SSTab1->currentIndex(), 5);
        EXPECT_EQ(w.SSTab1->tabText(5), jezyk ? "Member" : "Element");
        EXPECT_EQ(w.Text7[0]->text(), "4 500");
        EXPECT_EQ(w.Text7[1]->text(), "3 200");
        EXPECT_EQ(w.cmbCharobcy[0]->currentIndex(), 1);
        EXPECT_TRUE(w.Text8[0]->isVisible()) << "a load kind shows the span moment";
        EXPECT_FALSE(w.Text8[1]->isVisible());
        if (const char* dir = std::getenv("QUORZEL_GRAB_DIR"))
            w.grab().save(QString("%1/main_member_tab_%2.png").arg(dir).arg(jezyk ? "gb" : "pl"));
        // Back to the section check: the tab goes off and cannot be chosen.
        w.optZadanie[0]->click();
        EXPECT_FALSE(w.SSTab1->czynna(5));
        w.optZadanie[1]->click();
        EXPECT_TRUE(w.SSTab1->czynna(5));
    }
}

}  // namespace

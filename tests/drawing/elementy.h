// Checks of recorded drawing elements against hand-worked values.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "drawing/recorder.h"

namespace elementy {

// Tolerance for coordinates and radii; angles are held to 1e-12 in luk.
inline constexpr double TOL = 1e-4;

// A segment from p to q, or a box with the corners p and q.
inline void dwa_punkty(const drawing::Element& e, drawing::Element::Rodzaj rodzaj, double x1, double y1, double x2,
                       double y2, const char* co) {
    // Tags every failure below with the caller's name for the element.
    SCOPED_TRACE(co);
    // A wrong kind stops this helper before its fields are read as another kind's, though the
    // calling test goes on.
    ASSERT_EQ(e.rodzaj, rodzaj);
    EXPECT_NEAR(e.p.x, x1, TOL);
    EXPECT_NEAR(e.p.y, y1, TOL);
    EXPECT_NEAR(e.q.x, x2, TOL);
    EXPECT_NEAR(e.q.y, y2, TOL);
}

inline void odcinek(const drawing::Element& e, double x1, double y1, double x2, double y2, const char* co) {
    dwa_punkty(e, drawing::Element::Odcinek, x1, y1, x2, y2, co);
}

inline void prostokat(const drawing::Element& e, double x1, double y1, double x2, double y2, const char* co) {
    dwa_punkty(e, drawing::Element::Prostokat, x1, y1, x2, y2, co);
}

// An arc is recorded as centre p, radius r and the angles a1 and a2, all compared here.
inline void luk(const drawing::Element& e, double x, double y, double r, double a1, double a2, const char* co) {
    SCOPED_TRACE(co);
    ASSERT_EQ(e.rodzaj, drawing::Element::Luk);
    EXPECT_NEAR(e.p.x, x, TOL);
    EXPECT_NEAR(e.p.y, y, TOL);
    EXPECT_NEAR(e.r, r, TOL);
    // Far tighter than TOL, so a hand-given angle must match the drawn one almost exactly.
    EXPECT_NEAR(e.a1, a1, 1e-12);
    EXPECT_NEAR(e.a2, a2, 1e-12);
}

inline void tekst(const drawing::Element& e, const std::string& t, double x, double y, const char* co) {
    SCOPED_TRACE(co);
    ASSERT_EQ(e.rodzaj, drawing::Element::Tekst);
    // The text must match exactly; p is the point where it was placed.
    EXPECT_EQ(e.tekst, t);
    EXPECT_NEAR(e.p.x, x, TOL);
    EXPECT_NEAR(e.p.y, y, TOL);
}

}  // namespace elementy

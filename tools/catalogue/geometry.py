"""Section geometry of rolled profiles and its gross properties.

A profile is described by its sharp-cornered outline (straight web and flange
faces, sloped faces of tapered flanges) with a radius at every corner that is
rounded in the rolled section: root fillets at the concave corners, toe
roundings at the convex ones. The rounded outline is built exactly (each arc
tangent to both faces that meet at the corner) and integrated by Green's
theorem, the arcs as fine polygons (the error of 2048 chords per arc is below
1e-6 of the area).
"""
import math

ARC_CHORDS = 2048


class Outline:
    """A closed outline: vertices counter-clockwise, one radius per vertex."""

    def __init__(self):
        self.pts = []
        self.radii = []

    def add(self, x, y, r=0.0):
        self.pts.append((float(x), float(y)))
        self.radii.append(float(r))
        return self


def _rounded_points(outline):
    """The outline with every rounded corner replaced by its tangent arc."""
    pts, radii = outline.pts, outline.radii
    n = len(pts)
    out = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        r = radii[i]
        if r <= 0:
            out.append(p1)
            continue
        d1 = (p1[0] - p0[0], p1[1] - p0[1])
        d2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*d1), math.hypot(*d2)
        u1 = (d1[0] / l1, d1[1] / l1)
        u2 = (d2[0] / l2, d2[1] / l2)
        cross = u1[0] * u2[1] - u1[1] * u2[0]
        dot = u1[0] * u2[0] + u1[1] * u2[1]
        turn = math.atan2(cross, dot)          # turning angle at the corner
        if abs(turn) < 1e-12:
            out.append(p1)
            continue
        dist = r * math.tan(abs(turn) / 2)     # corner to tangent points
        if dist > l1 + 1e-9 or dist > l2 + 1e-9:
            raise ValueError("radius %g does not fit the corner at %r" % (r, p1))
        t1 = (p1[0] - u1[0] * dist, p1[1] - u1[1] * dist)
        t2 = (p1[0] + u2[0] * dist, p1[1] + u2[1] * dist)
        # centre lies on the inner side of the turn
        side = 1.0 if turn > 0 else -1.0
        c = (t1[0] - side * u1[1] * r, t1[1] + side * u1[0] * r)
        a1 = math.atan2(t1[1] - c[1], t1[0] - c[0])
        a2 = math.atan2(t2[1] - c[1], t2[0] - c[0])
        sweep = a2 - a1
        # the arc turns the same way as the outline does at the corner
        if side > 0:
            while sweep < 0:
                sweep += 2 * math.pi
        else:
            while sweep > 0:
                sweep -= 2 * math.pi
        for k in range(ARC_CHORDS + 1):
            a = a1 + sweep * k / ARC_CHORDS
            out.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return out


class Properties:
    """Area and second moments about the centroid (units of the input)."""

    def __init__(self, A, xc, yc, Ixx, Iyy, Ixy):
        self.A, self.xc, self.yc = A, xc, yc
        self.Ixx, self.Iyy, self.Ixy = Ixx, Iyy, Ixy   # Ixx = integral of y^2

    def principal(self):
        """Major and minor principal moments and the angle of the major axis."""
        m = (self.Ixx + self.Iyy) / 2
        d = math.hypot((self.Ixx - self.Iyy) / 2, self.Ixy)
        ang = 0.5 * math.atan2(-2 * self.Ixy, self.Ixx - self.Iyy)
        return m + d, m - d, ang


def properties(*outlines):
    """Properties of the region bounded by the outlines (holes clockwise)."""
    A = Sx = Sy = Ixx = Iyy = Ixy = 0.0
    for o in outlines:
        p = _rounded_points(o)
        n = len(p)
        for i in range(n):
            x1, y1 = p[i]
            x2, y2 = p[(i + 1) % n]
            c = x1 * y2 - x2 * y1
            A += c / 2
            Sx += c * (y1 + y2) / 6
            Sy += c * (x1 + x2) / 6
            Ixx += c * (y1 * y1 + y1 * y2 + y2 * y2) / 12
            Iyy += c * (x1 * x1 + x1 * x2 + x2 * x2) / 12
            Ixy += c * (x1 * y2 + 2 * x1 * y1 + 2 * x2 * y2 + x2 * y1) / 24
    xc, yc = Sy / A, Sx / A
    return Properties(A, xc, yc, Ixx - A * yc * yc, Iyy - A * xc * xc, Ixy - A * xc * yc)

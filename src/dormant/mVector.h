// A direction or velocity that changes in place. Angles are in radians.
#pragma once

#include <algorithm>
#include <cmath>

namespace vesk::dormant {

struct mVector {
    double xValue = 0, yValue = 0;

    double getXv() const { return xValue; }
    double getYv() const { return yValue; }
    void setXv(double x) { xValue = x; }
    void setYv(double y) { yValue = y; }

    double getLength() const { return std::hypot(xValue, yValue); }
    // The zero vector, which has no direction, takes that of the x axis.
    void setLength(double length) {
        const double current = getLength();
        if (current == 0) return setXv(length);
        scale(length / current);
    }

    void scale(double factor) { *this = {xValue * factor, yValue * factor}; }
    void negate() { scale(-1); }
    mVector negateNew() const { return {-xValue, -yValue}; }

    double dot(const mVector& other) const { return xValue * other.xValue + yValue * other.yValue; }
    double angleBetween(const mVector& other) const {
        return std::acos(std::clamp(dot(other) / (getLength() * other.getLength()), -1.0, 1.0));
    }
    double getAngle() const { return std::atan2(yValue, xValue); }
};

}  // namespace vesk::dormant

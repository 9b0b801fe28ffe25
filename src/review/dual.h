// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cmath>

namespace plv {

// A number that carries its derivatives with respect to N variables along through every
// operation (forward-mode automatic differentiation), so that the parameter fit gets the
// exact gradient of the log loss from the same formulas the schedule uses.
//
// A plain double converts to a constant (all derivatives zero). Comparisons look at the
// value only, so min, max and clamps pass on the derivatives of the side they pick.
template<int N> class Dual
{
public:
    Dual() = default;
    // Implicit on purpose: constants in the schedule's formulas mix freely with variables.
    Dual(double value) : m_value(value) {}

    // The variable number `index` (0..N-1) at `value`.
    static Dual variable(double value, int index)
    {
        Dual x(value);
        x.m_derivatives[size_t(index)] = 1.0;
        return x;
    }

    double value() const { return m_value; }
    double derivative(int index) const { return m_derivatives[size_t(index)]; }
    // The same derivatives at another value: rounding a value changes it by less than the
    // formulas can tell, and a rounded step has no useful slope of its own.
    Dual withValue(double value) const
    {
        Dual x = *this;
        x.m_value = value;
        return x;
    }

    friend Dual operator+(const Dual &a, const Dual &b)
    {
        return a.combined(b, a.m_value + b.m_value, 1.0, 1.0);
    }
    friend Dual operator-(const Dual &a, const Dual &b)
    {
        return a.combined(b, a.m_value - b.m_value, 1.0, -1.0);
    }
    friend Dual operator*(const Dual &a, const Dual &b)
    {
        return a.combined(b, a.m_value * b.m_value, b.m_value, a.m_value);
    }
    friend Dual operator/(const Dual &a, const Dual &b)
    {
        return a.combined(b, a.m_value / b.m_value, 1.0 / b.m_value,
                          -a.m_value / (b.m_value * b.m_value));
    }
    friend Dual operator-(const Dual &a) { return a.scaled(-a.m_value, -1.0); }

    friend Dual exp(const Dual &a)
    {
        const double e = std::exp(a.m_value);
        return a.scaled(e, e);
    }
    friend Dual log(const Dual &a) { return a.scaled(std::log(a.m_value), 1.0 / a.m_value); }
    // For a positive base.
    friend Dual pow(const Dual &base, const Dual &exponent)
    {
        const double p = std::pow(base.m_value, exponent.m_value);
        return base.combined(exponent, p,
                             exponent.m_value * std::pow(base.m_value, exponent.m_value - 1.0),
                             p * std::log(base.m_value));
    }

    friend bool operator<(const Dual &a, const Dual &b) { return a.m_value < b.m_value; }
    friend bool operator>(const Dual &a, const Dual &b) { return a.m_value > b.m_value; }
    friend bool operator<=(const Dual &a, const Dual &b) { return a.m_value <= b.m_value; }
    friend bool operator>=(const Dual &a, const Dual &b) { return a.m_value >= b.m_value; }

private:
    // value with derivative da * a' + db * b'.
    Dual combined(const Dual &b, double value, double da, double db) const
    {
        Dual x(value);
        for (size_t i = 0; i < size_t(N); ++i)
            x.m_derivatives[i] = da * m_derivatives[i] + db * b.m_derivatives[i];
        return x;
    }
    Dual scaled(double value, double factor) const
    {
        Dual x(value);
        for (size_t i = 0; i < size_t(N); ++i)
            x.m_derivatives[i] = factor * m_derivatives[i];
        return x;
    }

    double m_value = 0.0;
    std::array<double, size_t(N)> m_derivatives{};
};

} // namespace plv

#pragma once

#include <functional>
#include <vector>

#include "game_state/grid/grid.h"

namespace ember {

class BombExplosion;

// A rectangular grid of values: the first index is the row, the second the column.
template <class T>
using Matrix = std::vector<std::vector<T>>;

// Operations over whole grids. Rows are visited in order, and each row's columns in order.
namespace MatrixUtils {

template <class T>
size_t Columns(const Matrix<T>& a) {
  return a.empty() ? 0 : a.front().size();
}

template <class T>
bool Contains(const Matrix<T>& a, size_t i, size_t j) {
  return i < a.size() && j < a[i].size();
}

template <class T, class Body>
void ForEach(const Matrix<T>& a, Body body) {
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < a[i].size(); ++j)
      body(a[i][j], static_cast<int>(i), static_cast<int>(j));
  }
}

template <class T, class R>
Matrix<R>& MapInPlace(const Matrix<T>& a, Matrix<R>& res, const std::function<R(T, int, int)>& f) {
  ForEach(a, [&](const T& value, int i, int j) {
    if (Contains(res, static_cast<size_t>(i), static_cast<size_t>(j))) res[i][j] = f(value, i, j);
  });
  return res;
}

template <class R, class T, class F>
Matrix<R> Map(const Matrix<T>& a, F f) {
  Matrix<R> res(a.size(), std::vector<R>(Columns(a)));
  return MapInPlace<T, R>(a, res, f);
}

template <class T, class A, class F>
A Aggregate(const Matrix<T>& a, A seed, F f) {
  ForEach(a, [&](const T& value, int i, int j) { seed = f(value, i, j, seed); });
  return seed;
}

// A grid of a's rows and b's columns. A cell that either grid lacks keeps the empty value.
template <class R, class T, class U, class F>
Matrix<R> Zip(const Matrix<T>& a, const Matrix<U>& b, F f) {
  Matrix<R> res(a.size(), std::vector<R>(Columns(b)));
  ForEach(a, [&](const T& value, int i, int j) {
    const auto row = static_cast<size_t>(i);
    const auto column = static_cast<size_t>(j);
    if (Contains(b, row, column) && Contains(res, row, column))
      res[row][column] = f(value, b[row][column]);
  });
  return res;
}

template <class T>
Matrix<T> ApplyMask(const Matrix<T>& arr, const Matrix<bool>& mask) {
  return Zip<T>(arr, mask, [](const T& value, bool keep) { return keep ? value : T{}; });
}

template <class T>
Matrix<T>& SetSafe(Matrix<T>& a, int i, int j, T v) {
  if (i >= 0 && j >= 0 && Contains(a, static_cast<size_t>(i), static_cast<size_t>(j))) a[i][j] = v;
  return a;
}

inline Matrix<bool> Not(const Matrix<bool>& a) {
  return Map<bool>(a, [](bool value, int, int) { return !value; });
}

inline Matrix<bool> Or(const Matrix<bool>& a, const Matrix<bool>& b) {
  return Zip<bool>(a, b, [](bool x, bool y) { return x || y; });
}

}  // namespace MatrixUtils

// The cells that a bomb's fire will cover, as grids over the map.
namespace NavUtils {

// Rows by columns.
Matrix<bool> GetBombMask(const BombExplosion& expl, int mapWidth, int mapHeight);
Matrix<bool>& GetBombMaskInPlace(Matrix<bool>& res, const BombExplosion& expl);
// Each cell gets `time(seconds since the fuse was lit, row, column)`.
Matrix<float>& GetBombMaskWithTimeInPlace(Matrix<float>& res, const BombExplosion& expl,
                                          const std::function<float(float, int, int)>& time);

}  // namespace NavUtils
}  // namespace ember

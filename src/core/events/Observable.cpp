/*
 * Gives each kind of Observable its own registered name and describes its single saved field.
 * Describe is defined here and not in the header, so a new value type needs both a suffix overload
 * and an instantiation line.
 */
#include "core/events/Observable.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {
namespace {

const char* SuffixFor(bool) { return "Bool"; }
const char* SuffixFor(int) { return "Int"; }
const char* SuffixFor(int64_t) { return "Long"; }
const char* SuffixFor(float) { return "Float"; }
const char* SuffixFor(double) { return "Double"; }
const char* SuffixFor(const std::string&) { return "String"; }
const char* SuffixFor(Vec2) { return "Vector2"; }

}  // namespace

template <class T>
void Observable<T>::Describe(TypeBuilder<Observable>& type) {
  // The T() argument serves only to choose the overload: Observable<int64_t> becomes
  // "VellPackage.ObservableLong".
  type.FullName(std::string("VellPackage.Observable") + SuffixFor(T()));
  type.template Field<&Observable::_value>();
}

template class Observable<bool>;
template class Observable<int>;
template class Observable<int64_t>;
template class Observable<float>;
template class Observable<double>;
template class Observable<std::string>;
template class Observable<Vec2>;

}  // namespace VellPackage

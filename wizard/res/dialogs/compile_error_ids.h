// Control ids of COMPILE_ERROR, in template order; OK is the dialog kit's.
// The compile report fills the fields.
#pragma once

namespace qv::wizard::ids::compile_error {

inline constexpr int kBanner = 1900;
inline constexpr int kIcon = 1901;
inline constexpr int kIntro = 1902;
inline constexpr int kTemplateLabel = 1903;
inline constexpr int kTemplate = 1904;
inline constexpr int kLineLabel = 1905;
inline constexpr int kLine = 1906;
inline constexpr int kTagLabel = 1907;
inline constexpr int kTag = 1908;
inline constexpr int kErrorLabel = 1909;
inline constexpr int kError = 1910;

}  // namespace qv::wizard::ids::compile_error

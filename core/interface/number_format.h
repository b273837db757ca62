#pragma once

#include <string>

/// The numbers that the player reads, in the French style.
namespace pelmora::NumberFormat {

/// "2,5", "150", "1,99K", "12,3M", "2,5Md". From a thousand on, digits are cut and never rounded up.
std::string Short(double value);

/// `x`, from 1 to below 1000, cut to three significant digits.
std::string ThreeDigits(double x);

/// "2:05" below an hour, "1 h 05" from there on; always rounded up.
std::string Countdown(double seconds);

}  // namespace pelmora::NumberFormat

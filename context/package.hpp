/*
 * Holds fixed package metadata as constant text, and a record of a package whose name and version
 * are owned copies and whose other texts view constants.
 */
#pragma once
#include <string>
#include <string_view>

#include "context/semver.hpp"

namespace kadrelle::context {

inline constexpr std::string_view kProductName = "KADRELLE";
inline constexpr std::string_view kVersionText = "1.7.3";
inline constexpr std::string_view kAuthors = "Zelmoran";
inline constexpr std::string_view kDescription = "\u00C9diteur d'images hors ligne Zelmoran";
inline constexpr std::string_view kPackageName = "lumivet_image_zelmoran";

struct PackageDescription {
  std::string name;
  Version version;
  std::string_view authors;      // constant text, not copied
  std::string_view description;  // constant text, not copied
  std::string_view packageName;  // constant text, not copied
  // Version's own == ignores build metadata, so build is compared here too: 1.7.3+a and 1.7.3+b
  // are equal versions but different packages.
  bool operator==(const PackageDescription& o) const {
    return name == o.name && version == o.version && version.build == o.version.build && authors == o.authors &&
           description == o.description && packageName == o.packageName;
  }
};

}  // namespace kadrelle::context

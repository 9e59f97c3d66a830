#pragma once

#include "ObjectStream.h"
#include "sprites/Surface.h"

#include <span>
#include <string>

// Reading a property as the kind of value it must hold; any other value type is an
// EArchiveError naming the property.
int32_t IntegerOf(const TProperty& property);
bool BooleanOf(const TProperty& property);
std::string StringOf(const TProperty& property);
TColor ColorOf(const TProperty& property);
std::span<const uint8_t> BinaryOf(const TProperty& property);
const std::vector<TCollectionItem>& CollectionOf(const TProperty& property);

// Values typed the way archives store them: the smallest integer type, short strings while
// they fit, colours by identifier where one exists.
TValue IntegerValue(int32_t value);
TValue BooleanValue(bool value);
TValue StringValue(std::string text);
TValue ColorValue(TColor color);
TValue BinaryValue(std::span<const uint8_t> bytes);
TValue CollectionValue(std::vector<TCollectionItem> items);

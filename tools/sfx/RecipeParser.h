#pragma once

#include "LineReader.h"
#include "Recipe.h"

#include <string>
#include <string_view>

// Builds a recipe line by line, so a music score can hold recipes among lines of its own.
class TRecipeBuilder {
  public:
    // False when the line's first word is no recipe keyword; throws std::runtime_error when
    // the line is wrong.
    bool Apply(const TWords& words);
    // Throws std::runtime_error when something the sound needs is missing.
    TRecipe Finish() const;

  private:
    TLayer& Layer(const std::string& keyword);

    TRecipe Recipe;
};

// Throws std::runtime_error "<source>:<line>: <what is wrong>".
TRecipe ParseRecipe(std::string_view text, const std::string& source);

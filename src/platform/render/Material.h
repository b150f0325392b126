// A material: how a surface is drawn. A name, a shader name, a main colour, a main texture, named
// float and colour properties, and the set of shader keywords that select the shader's variants
// ("SOFTPARTICLES_OFF").
//
// Materials are shared between renderers by handle; a copy (the copy constructor or clone()) is
// an independent material with the same values, so changing it leaves the original alone.
// Textures stay shared between copies: they are read-only data.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace platform {

class Material {
  public:
    explicit Material(std::string name = "Material", std::string shader = "Standard");
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& shader() const { return shader_; }
    void setShader(std::string shader) { shader_ = std::move(shader); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    const TextureHandle& texture() const { return texture_; }
    void setTexture(TextureHandle texture) { texture_ = std::move(texture); }

    // Named properties; a missing one reads as the fallback.
    void setFloat(const std::string& property, float value) { floats_[property] = value; }
    float getFloat(const std::string& property, float fallback = 0.0f) const;
    void setColor(const std::string& property, Color value) { colors_[property] = value; }
    Color getColor(const std::string& property, Color fallback = Color::white()) const;
    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Color>& colors() const { return colors_; }

    void enableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void disableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool isKeywordEnabled(const std::string& keyword) const { return keywords_.contains(keyword); }
    // In name order.
    const std::set<std::string>& keywords() const { return keywords_; }

  private:
    std::string name_;
    std::string shader_;
    Color color_;
    TextureHandle texture_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::set<std::string> keywords_;
};

using MaterialHandle = std::shared_ptr<Material>;

}  // namespace platform

// The objects of a canvas in stacking order, from the bottom up: a new object goes over
// everything on layer 0 and under every higher layer; a layer change moves it over its new
// layer's objects.
#pragma once

#include <algorithm>
#include <vector>

#include "designer/canvas.h"

namespace nerav::designer {

struct StackedObject {
  int id;
  Template which;
  int left;
  int top;
  int layer;
  friend bool operator==(const StackedObject&, const StackedObject&) = default;
};

class ObjectStack {
 public:
  int Create(Template which, int left, int top) {
    const StackedObject object{nextId_++, which, left, top, 0};
    objects_.insert(FirstAbove(0), object);
    return object.id;
  }

  void Destroy(int id) {
    std::erase_if(objects_, [id](const StackedObject& o) { return o.id == id; });
  }
  void DestroyAll() { objects_.clear(); }

  void SetLayer(int id, int layer) {
    const auto found = std::find_if(objects_.begin(), objects_.end(),
                                    [id](const StackedObject& o) { return o.id == id; });
    if (found == objects_.end() || found->layer == layer) return;
    StackedObject moved = *found;
    moved.layer = layer;
    objects_.erase(found);
    objects_.insert(FirstAbove(layer), moved);
  }

  const std::vector<StackedObject>& Objects() const { return objects_; }

 private:
  std::vector<StackedObject>::iterator FirstAbove(int layer) {
    return std::find_if(objects_.begin(), objects_.end(),
                        [layer](const StackedObject& o) { return o.layer > layer; });
  }

  std::vector<StackedObject> objects_;
  int nextId_ = 1;
};

}  // namespace nerav::designer

z : z eh1 d
zebra : z eh1 b r ax0
tomato : t ax0 m aa1 t ow0
banana : b ax0 n aa1 n ax0

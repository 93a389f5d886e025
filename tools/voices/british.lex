z : z eh1 d
zebra : z eh1 b r ax0
tomato : t ax0 m aa1 t ow0
banana : b ax0 n aa1 n ax0
laddu : l ah1 d uw0
yajna : y ah1 g y ax0

// Every property of the render state, with the values of an opaque surface.
#property float _Cull 2
#property float _ZTest 4
#property float _ZWrite 1
#property float _ColorWrite 1
#property float _Blend 0
#property float _StencilBit 0
#property float _StencilComp 8
#property float _StencilPass 0

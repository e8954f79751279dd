#!/usr/bin/python3
"""Converts a TensorFlow.js graph model (model.json and its weight files) into an ONNX
model, opset 11, in NCHW layout, for OpenCV's DNN module.

It covers the operations of the BlazePose landmark models: Pad, Conv2D, _FusedConv2D,
DepthwiseConv2dNative, FusedDepthwiseConv2dNative (with a fused BiasAdd, Relu or Relu6),
Add, AddV2, Sub, Mul, ResizeBilinear, MaxPool, Relu, Relu6, Sigmoid, Identity, Reshape.
Weights may be stored as float32, int32, float16 or uint8/uint16 quantized.
Needs only Debian's python3-onnx and python3-numpy.

usage: tfjs2onnx.py MODEL.json OUT.onnx [--opencv]
  --opencv  writes Relu6 as Relu(x) - Relu(x - 6): OpenCV 4.6 rejects opset 11's Clip
            with its bounds given as inputs.
"""
import base64
import json
import math
import os
import sys

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

NHWC_TO_NCHW = [0, 3, 1, 2]


def read_weights(manifest, folder):
    """Returns {name: numpy array} for every weight of the manifest, dequantized to float32."""
    weights = {}
    for group in manifest:
        data = b''
        for p in group['paths']:
            with open(os.path.join(folder, p), 'rb') as f:
                data += f.read()
        offset = 0
        for w in group['weights']:
            count = int(np.prod(w['shape'])) if w['shape'] else 1
            quant = w.get('quantization')
            if quant and quant['dtype'] == 'float16':
                a = np.frombuffer(data, np.float16, count, offset).astype(np.float32)
                offset += 2 * count
            elif quant and quant['dtype'] in ('uint8', 'uint16'):
                dtype = np.dtype(np.uint8 if quant['dtype'] == 'uint8' else np.uint16)
                raw = np.frombuffer(data, dtype, count, offset).astype(np.float32)
                a = raw * np.float32(quant['scale']) + np.float32(quant['min'])
                offset += count * dtype.itemsize
            elif w['dtype'] in ('float32', 'int32'):
                a = np.frombuffer(data, np.dtype(w['dtype']), count, offset).copy()
                offset += 4 * count
            else:
                raise ValueError('unsupported weight type %s' % w)
            weights[w['name']] = a.reshape(w['shape'])
    return weights


def attr_string(attr):
    return base64.b64decode(attr['s']).decode()


def attr_ints(attr):
    return [int(x) for x in attr['list'].get('i', [])]


def same_padding(size, kernel, stride, dilation=1):
    """TensorFlow's SAME padding: (before, after, output size)."""
    out = math.ceil(size / stride)
    total = max((out - 1) * stride + (kernel - 1) * dilation + 1 - size, 0)
    return total // 2, total - total // 2, out


def window_padding(node, shape, kernel, stride, dilation=(1, 1)):
    """Pads [top, left, bottom, right] and the output height and width of a window op."""
    padding = attr_string(node['attr']['padding'])
    if padding == 'SAME':
        top, bottom, oh = same_padding(shape[1], kernel[0], stride[0], dilation[0])
        left, right, ow = same_padding(shape[2], kernel[1], stride[1], dilation[1])
        return [top, left, bottom, right], oh, ow
    if padding == 'VALID':
        oh = (shape[1] - (kernel[0] - 1) * dilation[0] - 1) // stride[0] + 1
        ow = (shape[2] - (kernel[1] - 1) * dilation[1] - 1) // stride[1] + 1
        return [0, 0, 0, 0], oh, ow
    raise ValueError('unsupported padding %s' % padding)


class Converter:
    """Builds the ONNX graph node by node. Tensors are kept in NCHW; `tensors` maps a
    TensorFlow node name to (ONNX name, layout 'NCHW' or 'plain', TensorFlow NHWC shape)."""

    def __init__(self, weights, relu6_as_relu):
        self.weights = weights
        self.relu6_as_relu = relu6_as_relu
        self.nodes, self.initializers, self.inputs = [], [], []
        self.tensors = {}
        self.count = 0

    def fresh(self, prefix):
        self.count += 1
        return '%s_%d' % (prefix.replace('/', '_')[-40:], self.count)

    def const(self, array, prefix='c'):
        name = self.fresh(prefix)
        self.initializers.append(numpy_helper.from_array(np.asarray(array), name))
        return name

    def emit(self, op, inputs, prefix, **attrs):
        out = self.fresh(prefix)
        self.nodes.append(helper.make_node(op, inputs, [out], **attrs))
        return out

    def relu6(self, x, prefix):
        if not self.relu6_as_relu:
            return self.emit('Clip', [x, self.const(np.float32(0)), self.const(np.float32(6))],
                             prefix + '_relu6')
        upper = self.emit('Sub', [x, self.const(np.float32(6))], prefix + '_minus6')
        return self.emit('Sub', [self.emit('Relu', [x], prefix + '_relu'),
                                 self.emit('Relu', [upper], prefix + '_relu_upper')],
                         prefix + '_relu6')

    def activation(self, op, x, prefix):
        if op == 'Relu6':
            return self.relu6(x, prefix)
        if op in ('Relu', 'Sigmoid', 'Identity'):
            return self.emit(op, [x], prefix)
        raise ValueError('unsupported activation %s' % op)

    # ---- one method per TensorFlow operation -------------------------------------------
    def placeholder(self, node, ins):
        dims = [int(d['size']) for d in node['attr']['shape']['shape']['dim']]
        dims[0] = 1
        self.inputs.append(helper.make_tensor_value_info(
            node['name'], TensorProto.FLOAT, [1, dims[3], dims[1], dims[2]]))
        return node['name'], 'NCHW', dims

    def conv(self, node, ins):
        x, _, shape = self.tensors[ins[0]]
        a, name = node['attr'], node['name']
        w = self.weights[ins[1]]  # [kh, kw, in, out] or depthwise [kh, kw, channels, multiplier]
        kernel = list(w.shape[:2])
        stride = attr_ints(a['strides'])[1:3]
        dilation = attr_ints(a['dilations'])[1:3] if 'dilations' in a else [1, 1]
        pads, oh, ow = window_padding(node, shape, kernel, stride, dilation)
        if 'Depthwise' in node['op']:
            channels, multiplier = w.shape[2], w.shape[3]
            w_onnx = w.transpose(2, 3, 0, 1).reshape(channels * multiplier, 1, *kernel)
            group, out_channels = channels, channels * multiplier
        else:
            w_onnx = w.transpose(3, 2, 0, 1)
            group, out_channels = 1, w.shape[3]
        inputs = [x, self.const(w_onnx.astype(np.float32), name + '_W')]
        fused = [base64.b64decode(f).decode()
                 for f in a.get('fused_ops', {}).get('list', {}).get('s', [])]
        if fused and fused[0] == 'BiasAdd':
            inputs.append(self.const(self.weights[ins[2]].astype(np.float32).reshape(-1), name + '_B'))
            fused = fused[1:]
        # ONNX pads: [top, left, bottom, right] as x1_begin, x2_begin, x1_end, x2_end
        out = self.emit('Conv', inputs, name, kernel_shape=kernel, strides=stride,
                        dilations=dilation, pads=pads, group=group)
        for op in fused:
            out = self.activation(op, out, name)
        return out, 'NCHW', [1, oh, ow, out_channels]

    def pad(self, node, ins):
        x, _, shape = self.tensors[ins[0]]
        p = self.weights[ins[1]].astype(np.int64)  # [4, 2] in NHWC
        pads = [p[d][0] for d in NHWC_TO_NCHW] + [p[d][1] for d in NHWC_TO_NCHW]
        out = self.emit('Pad', [x, self.const(np.array(pads, np.int64))], node['name'], mode='constant')
        return out, 'NCHW', [shape[d] + int(p[d].sum()) for d in range(4)]

    def binary(self, node, ins):
        op = {'AddV2': 'Add', 'Add': 'Add', 'Mul': 'Mul', 'Sub': 'Sub'}[node['op']]
        args, layout, shape = [], 'NCHW', None
        for i in ins:
            if i in self.tensors:
                args.append(self.tensors[i][0])
                layout, shape = self.tensors[i][1], self.tensors[i][2]
            else:
                c = self.weights[i].astype(np.float32)
                if c.ndim == 1 and c.size > 1:  # a per-channel constant
                    c = c.reshape(1, -1, 1, 1)
                args.append(self.const(c))
        return self.emit(op, args, node['name']), layout, shape

    def resize_bilinear(self, node, ins):
        x, _, shape = self.tensors[ins[0]]
        a = node['attr']
        size = self.weights[ins[1]].astype(np.int64)
        mode = ('half_pixel' if a.get('half_pixel_centers', {}).get('b') else
                'align_corners' if a.get('align_corners', {}).get('b') else 'asymmetric')
        scales = np.array([1, 1, size[0] / shape[1], size[1] / shape[2]], np.float32)
        out = self.emit('Resize', [x, self.const(np.zeros(0, np.float32)), self.const(scales)],
                        node['name'], mode='linear', coordinate_transformation_mode=mode)
        return out, 'NCHW', [shape[0], int(size[0]), int(size[1]), shape[3]]

    def max_pool(self, node, ins):
        x, _, shape = self.tensors[ins[0]]
        kernel = attr_ints(node['attr']['ksize'])[1:3]
        stride = attr_ints(node['attr']['strides'])[1:3]
        pads, oh, ow = window_padding(node, shape, kernel, stride)
        out = self.emit('MaxPool', [x], node['name'], kernel_shape=kernel, strides=stride, pads=pads)
        return out, 'NCHW', [shape[0], oh, ow, shape[3]]

    def unary(self, node, ins):
        x, layout, shape = self.tensors[ins[0]]
        return self.activation(node['op'], x, node['name']), layout, shape

    def reshape(self, node, ins):
        x, layout, _ = self.tensors[ins[0]]
        if layout == 'NCHW':  # flatten in TensorFlow's element order
            x = self.emit('Transpose', [x], node['name'] + '_nhwc', perm=[0, 2, 3, 1])
        shape = self.weights[ins[1]].astype(np.int64).reshape(-1).copy()
        if shape[0] == -1:
            shape[0] = 1
        out = self.emit('Reshape', [x, self.const(shape)], node['name'])
        return out, 'plain', [int(v) for v in shape]

    HANDLERS = {
        'Placeholder': placeholder, 'Pad': pad, 'MaxPool': max_pool, 'Reshape': reshape,
        'ResizeBilinear': resize_bilinear,
        'Conv2D': conv, '_FusedConv2D': conv,
        'DepthwiseConv2dNative': conv, 'FusedDepthwiseConv2dNative': conv,
        'Add': binary, 'AddV2': binary, 'Mul': binary, 'Sub': binary,
        'Relu': unary, 'Relu6': unary, 'Sigmoid': unary, 'Identity': unary,
    }

    def add(self, node):
        if node['op'] == 'Const':
            return  # constants are looked up in the weights when used
        handler = self.HANDLERS.get(node['op'])
        if handler is None:
            raise ValueError('unsupported operation %s (%s)' % (node['op'], node['name']))
        ins = [i.split(':')[0] for i in node.get('input', []) if not i.startswith('^')]
        self.tensors[node['name']] = handler(self, node, ins)

    def output(self, key, tf_name):
        """Gives an output back under its signature name, in TensorFlow's NHWC layout."""
        x, layout, shape = self.tensors[tf_name]
        if layout == 'NCHW':
            self.nodes.append(helper.make_node('Transpose', [x], [key], perm=[0, 2, 3, 1]))
        else:
            self.nodes.append(helper.make_node('Identity', [x], [key]))
        return helper.make_tensor_value_info(key, TensorProto.FLOAT, shape)


def convert(model_json_path, relu6_as_relu=False):
    """Returns the checked ONNX model of a TensorFlow.js graph model."""
    with open(model_json_path) as f:
        model = json.load(f)
    weights = read_weights(model['weightsManifest'], os.path.dirname(model_json_path))
    c = Converter(weights, relu6_as_relu)
    for node in model['modelTopology']['node']:
        c.add(node)
    outputs = [c.output(key, o['name'].split(':')[0])
               for key, o in model['signature']['outputs'].items()]
    graph = helper.make_graph(c.nodes, os.path.basename(model_json_path), c.inputs, outputs,
                              c.initializers)
    onnx_model = helper.make_model(graph, opset_imports=[helper.make_opsetid('', 11)],
                                   producer_name='tfjs2onnx')
    onnx_model.ir_version = 6
    onnx.checker.check_model(onnx_model)
    return onnx_model


def main(argv):
    args = [a for a in argv if not a.startswith('--')]
    if len(args) != 2 or any(a not in ('--opencv',) for a in argv if a.startswith('--')):
        sys.stderr.write(__doc__)
        return 64
    try:
        onnx.save(convert(args[0], relu6_as_relu='--opencv' in argv), args[1])
    except (OSError, ValueError, KeyError, onnx.checker.ValidationError) as e:
        sys.stderr.write('tfjs2onnx: %s\n' % e)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
